#include "apps/velmodorsel-prepare/PrepareOptions.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace prepare {

namespace {

std::string ConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/velmodorsel-prepare";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/velmodorsel-prepare";
    return ".velmodorsel-prepare";
}

}  // namespace

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

const char* PrepareOptions::Usage() {
    return "usage: velmodorsel-prepare [options] COMMAND\n"
           "\n"
           "Prepares a vector picture for colouring by numbers: a number label inside every region,\n"
           "and the order of the palette's colours.\n"
           "\n"
           "commands:\n"
           "  numbers [--recompute]   load the labels (or place them when there is no numbers file, or\n"
           "                          always with --recompute), place tiny ones anew, write the numbers\n"
           "                          file (and the palette file when missing); prints the palette\n"
           "  palette show            print the palette: number, colour, id, black, layers, weight\n"
           "  palette move FROM TO    move palette number FROM to number TO (the ones between shift)\n"
           "  palette black N         flip whether palette number N is drawn black\n"
           "\n"
           "options:\n"
           "  --picture PATH          the SVG picture (required)\n"
           "  --numbers PATH          the numbers file (default: <picture folder>/<name>.numbers.json)\n"
           "  --palette PATH          the palette file (default: <picture folder>/<name>.palette.json)\n"
           "  --prefs PATH            the tool's preferences (default:\n"
           "                          $XDG_CONFIG_HOME/velmodorsel-prepare/prefs.json)\n"
           "  --help                  this text\n"
           "\n"
           "exit codes: 0 ok, 1 usage, 2 unreadable or invalid input, 3 write failed";
}

std::optional<PrepareOptions> PrepareOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PrepareOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--picture") {
            if (!value(o.picture)) return std::nullopt;
        } else if (a == "--numbers") {
            if (!value(o.numbers)) return std::nullopt;
        } else if (a == "--palette") {
            if (!value(o.palette)) return std::nullopt;
        } else if (a == "--prefs") {
            if (!value(o.prefs)) return std::nullopt;
        } else if (a == "--recompute") {
            o.recompute = true;
        } else if (a.size() > 1 && a[0] == '-' && !(a.size() > 1 && std::isdigit(static_cast<unsigned char>(a[1])))) {
            error = "unknown option " + a;
            return std::nullopt;
        } else {
            o.command.push_back(a);
        }
    }
    if (o.help) return o;
    if (o.command.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const auto& c = o.command;
    const bool known = (c[0] == "numbers" && c.size() == 1) ||
                       (c[0] == "palette" && c.size() == 2 && c[1] == "show") ||
                       (c[0] == "palette" && c.size() == 4 && c[1] == "move") ||
                       (c[0] == "palette" && c.size() == 3 && c[1] == "black");
    if (!known) {
        std::string words;
        for (const auto& w : c) words += (words.empty() ? "" : " ") + w;
        error = "unknown command '" + words + "'";
        return std::nullopt;
    }
    if (o.recompute && c[0] != "numbers") {
        error = "--recompute goes with the numbers command";
        return std::nullopt;
    }
    if (o.picture.empty()) {
        error = "--picture is required";
        return std::nullopt;
    }
    return o;
}

std::string PrepareOptions::AssetName() const { return std::filesystem::path(picture).stem().string(); }

void PrepareOptions::ResolvePaths() {
    const std::filesystem::path folder = std::filesystem::path(picture).parent_path();
    const std::string asset = AssetName();
    if (numbers.empty()) numbers = (folder / (asset + ".numbers.json")).string();
    if (palette.empty()) palette = (folder / (asset + ".palette.json")).string();
    if (prefs.empty()) prefs = ConfigFolder() + "/prefs.json";
}

}  // namespace prepare
