// moxhaven-pack: bakes content/ into the game's package. See docs/content.md.
#include "build.h"
#include "preview.h"

#include <iostream>

namespace {

constexpr const char* kUsage =
    "usage: moxhaven-pack build CONTENT_FOLDER OUT.apk\n"
    "       moxhaven-pack preview SHEET.svg OUT.png [--zoom N] [--background COLOUR] [NAME_PART...]\n";

// A word that is not an option followed by a value is taken as a part of a name, so options and
// names may be mixed: "--zoom 3 Tree" sets the zoom to 3 and puts "Tree" in `only`. A zoom that is
// not a number makes std::stof throw, which ends in main's catch.
Pack::PreviewOptions ReadPreviewOptions(const std::vector<std::string>& words) {
    Pack::PreviewOptions options;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--zoom" && hasValue)
            options.zoom = std::stof(words[++i]);
        else if (words[i] == "--background" && hasValue)
            options.background = words[++i];
        else
            options.only.push_back(words[i]);
    }
    return options;
}

} // namespace

// The try covers the whole body, so a std::exception from either command becomes a message and
// exit code 1. Words that fit no command give code 2.
int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const Pack::BakeCache cache(Pack::BakeCache::DefaultFolder());
    if (words.size() == 3 && words[0] == "build") {
        Pack::BuildPackage(words[1], words[2], cache);
        return 0;
    }
    if (words.size() >= 3 && words[0] == "preview") {
        Pack::WritePreview(words[1], words[2], ReadPreviewOptions({words.begin() + 3, words.end()}), cache);
        return 0;
    }
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
