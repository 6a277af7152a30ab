#include "sound.h"

#include "base/text.h"
#include "jobs.h"

#include <algorithm>

namespace Pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kSampleRate = "44100";
/// Part of every recipe: change it when the commands below change.
constexpr const char* kBakerVersion = "sound 1\n";

using Command = std::vector<std::string>;

/// Runs `command` followed by the words of `effects`, and blames `place` when it fails or clips.
std::string Run(const std::string& place, Command command, const std::string& effects = {}) {
    for (std::string& word : Words(effects)) command.push_back(std::move(word));
    std::string remarks;
    try {
        remarks = RunProgram(command);
    } catch (const std::runtime_error& error) {
        throw Mistake(place, error.what());
    }
    // SoX only warns when a step overflows, and the flattened peaks would be baked in.
    for (const std::string& remark : Split(remarks, '\n'))
        if (Contains(remark, " clipped ")) throw Mistake(place, remark);
    return remarks;
}

/// Each line makes a layer out of silence; the line "mix EFFECTS" joins them.
void BakeEffect(const SourceFile& recipe, const Path& output) {
    Command layers;
    int number = 0;
    for (const std::string& line : Split(recipe.text, '\n')) {
        const std::string place = recipe.Place(++number);
        const auto words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words[0] != "mix") {
            layers.push_back(output.parent_path() / (std::to_string(number) + ".wav"));
            Run(place, {"sox", "-R", "-n", "-r", kSampleRate, "-c", "1", "-b", "32", "-e", "float", layers.back()},
                line);
            continue;
        }
        Command mix = layers.size() > 1 ? Command{"sox", "-R", "-m"} : Command{"sox", "-R"};
        mix.insert(mix.end(), layers.begin(), layers.end());
        mix.push_back(output);
        Run(place, mix, line.substr(line.find("mix") + 3));
        return;
    }
    throw Mistake(recipe.Place(number), "the last line must start with 'mix'");
}

/// The score is played by the synthesiser, then cut and levelled by its line "% mix EFFECTS".
void BakeScore(const SourceFile& score, const Path& output) {
    const Path midi = output.parent_path() / "score.mid", wave = output.parent_path() / "score.wav";
    const std::string remarks = Run(score.path, {"abc2midi", score.path, "-o", midi});
    if (const size_t error = remarks.find("Error"); error != std::string::npos)
        throw Mistake(score.path, remarks.substr(error));
    Run(score.path, {"fluidsynth", "-ni", "-g", "0.5", "-r", kSampleRate, "-F", wave, kSoundFont, midi});

    constexpr std::string_view kMix = "% mix";
    const auto lines = Split(score.text, '\n');
    const auto mix = std::find_if(lines.begin(), lines.end(), [&](auto& line) { return line.starts_with(kMix); });
    if (mix == lines.end()) throw Mistake(score.Place(1), "the score has no '% mix' line");
    Run(score.Place(1 + static_cast<int>(mix - lines.begin())), {"sox", "-R", wave, output}, mix->substr(kMix.size()));
}

} // namespace

void AddSounds(const Path& soundFolder, const BakeCache& cache, Bundles& bundles) {
    std::vector<Path> files = FilesUnder(soundFolder, ".abc");
    for (const Path& recipe : FilesUnder(soundFolder, ".sox")) files.push_back(recipe);
    if (files.empty()) return;

    Bundle& sounds = bundles["sound/sound"] = Bundle(files.size());
    InParallel(files.size(), [&](size_t index) {
        const SourceFile source(files[index]);
        const auto bake = source.path.extension() == ".abc" ? BakeScore : BakeEffect;
        const Path ogg = cache.Get(kBakerVersion + source.text, ".ogg", [&](const Path& out) { bake(source, out); });
        sounds[index] = {AssetKind::Sound, source.path.stem(), source.path, Files::Read(ogg)};
    });
}

} // namespace Pack
