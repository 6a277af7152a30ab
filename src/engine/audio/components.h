/*
 * Declares the call that registers the audio components.
 */
#pragma once

void RegisterAudioComponents();
