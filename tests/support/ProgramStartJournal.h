#pragma once
// The programs of a scratch game folder replaced by small scripts that note each start in one journal file
// of the folder: the program's name, its process and the bytes of the campaign's four hand-over files as the
// program found them when it started. A noted program then ends at once, or goes on as a built program copied
// beside it (the intro and outro stand-ins), so that the programs it starts are noted in turn. The test runs
// the game's own programs in its process from what the journal says was started.

#include "CampaignFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace thornmere::test {

// The four files in the order the journal notes them.
inline constexpr HandOverFile kHandOverFiles[] = {HandOverFile::LGame, HandOverFile::Options,
                                                  HandOverFile::levelinfo, HandOverFile::camp};

// A hand-over file's name in the folder, "levelinfo.vx".
inline std::string FileNameOf(HandOverFile file) {
    return std::string(HandOverFileName(file).substr(1));
}

// One start of a program of the folder.
struct ProgramStart {
    std::string program; // its file name, "stage8pack.vx"
    int64_t pid = 0;
    // Each hand-over file by name ("levelinfo.vx"), its bytes, nothing when the file was missing.
    std::map<std::string, std::optional<std::string>> files;
};

class ProgramStartJournal {
  public:
    static constexpr const char* kJournal = "program-starts.txt";

    explicit ProgramStartJournal(std::filesystem::path root) : root_(std::move(root)) {}

    // The program of that file name notes its start and ends.
    void Record(const std::string& program) const { WriteScript(program, {}); }
    // The program notes its start and goes on as the built program (a copy beside it, its folder the game's).
    void RecordThenRun(const std::string& program, const std::filesystem::path& built) const {
        const std::string copy = program + ".built";
        std::filesystem::copy_file(built, root_ / copy, std::filesystem::copy_options::overwrite_existing);
        WriteScript(program, copy);
    }

    // Every start noted so far, in the order noted.
    [[nodiscard]] std::vector<ProgramStart> Starts() const {
        std::vector<ProgramStart> starts;
        std::ifstream in(root_ / kJournal);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            ProgramStart start;
            words >> start.program >> start.pid;
            std::string word;
            while (words >> word) {
                const auto equals = word.find('=');
                if (equals == std::string::npos) continue;
                const std::string hex = word.substr(equals + 1);
                std::optional<std::string> bytes;
                if (hex != "-") bytes = FromHex(hex);
                start.files[word.substr(0, equals)] = bytes;
            }
            starts.push_back(std::move(start));
        }
        return starts;
    }
    // The four files as they are now, for a start that the test's process makes itself ("\\splash.vx" or
    // "splash.vx"): what the program it starts will find unless the starter writes on after the start.
    [[nodiscard]] ProgramStart Now(std::string_view program) const {
        ProgramStart start;
        start.program = std::string(program.starts_with('\\') ? program.substr(1) : program);
        for (const HandOverFile file : kHandOverFiles) {
            const std::string name = FileNameOf(file);
            std::ifstream in(root_ / name, std::ios::binary);
            std::optional<std::string> bytes;
            if (in) bytes = std::string(std::istreambuf_iterator<char>(in), {});
            start.files[name] = bytes;
        }
        return start;
    }
    // The programs that noted their start, by file name.
    [[nodiscard]] std::set<std::string> Started() const {
        std::set<std::string> names;
        for (const ProgramStart& start : Starts()) names.insert(start.program);
        return names;
    }

  private:
    void WriteScript(const std::string& program, const std::string& then) const {
        const std::filesystem::path script = root_ / program;
        std::ofstream out(script, std::ios::trunc);
        out << "#!/bin/sh\ndir=\"$(dirname \"$0\")\"\nline=\"$(basename \"$0\") $$\"\n"
            << "for f in";
        for (const HandOverFile file : kHandOverFiles) out << ' ' << FileNameOf(file);
        out << "; do\n"
            << "  if [ -f \"$dir/$f\" ]; then line=\"$line $f=$(od -An -v -tx1 \"$dir/$f\" | tr -d ' "
               "\\n')\";\n"
            << "  else line=\"$line $f=-\"; fi\ndone\n"
            << "printf '%s\\n' \"$line\" >> \"$dir/" << kJournal << "\"\n";
        if (!then.empty()) out << "exec \"$dir/" << then << "\"\n";
        out.close();
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    static std::string FromHex(const std::string& hex) {
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        return bytes;
    }

    std::filesystem::path root_;
};

} // namespace thornmere::test
