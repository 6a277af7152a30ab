/*
 * Adds the audio source to the component registry.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

void RegisterAudioComponents() {
    ComponentRegistry::Add<AudioSource>();
}
