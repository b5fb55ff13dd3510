#include "apps/velmodorsel-prepare/PrepareOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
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
           "  gui                     the picture with its numbers in a window: palette strip (a click\n"
           "                          highlights that colour's regions), from/to/black # fields with\n"
           "                          Swap and Black; keys S save numbers, R random highlight, F fronts,\n"
           "                          W white picture, P save preview, arrows move and + - zoom the\n"
           "                          preview camera, 0 resets it; the numbers are saved on close\n"
           "\n"
           "options:\n"
           "  --picture PATH          the SVG picture (required)\n"
           "  --numbers PATH          the numbers file (default: <picture folder>/<name>.numbers.json)\n"
           "  --palette PATH          the palette file (default: <picture folder>/<name>.palette.json)\n"
           "  --prefs PATH            the tool's preferences (default:\n"
           "                          $XDG_CONFIG_HOME/velmodorsel-prepare/prefs.json)\n"
           "  --ppu N                 SVG pixels per world unit (default: the game's, 100); the label\n"
           "                          sizes are in world units, so keep the game's value\n"
           "  --no-save-on-exit       write no numbers file when the tool closes (numbers, gui)\n"
           "  --headless              gui without a window (needs --script)\n"
           "  --script FILE           gui: play these steps (as the game's --script), then close\n"
           "  --screen WxH            gui: the frame size in pixels (default 1024x768)\n"
           "  --help                  this text\n"
           "\n"
           "exit codes: 0 ok, 1 usage (or a gui script step failed), 2 unreadable or invalid input,\n"
           "3 write failed";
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
        } else if (a == "--ppu") {
            std::string v;
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            o.ppu = std::strtod(v.c_str(), &end);
            if (!end || *end != '\0' || !std::isfinite(o.ppu) || o.ppu <= 0) {
                error = "--ppu wants a positive number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--no-save-on-exit") {
            o.noSaveOnExit = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screen") {
            std::string v;
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--screen wants WxH between 64 and 8192, not '" + v + "'";
                return std::nullopt;
            }
            o.width = w, o.height = h;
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
                       (c[0] == "palette" && c.size() == 3 && c[1] == "black") ||
                       (c[0] == "gui" && c.size() == 1);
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
    if (c[0] != "gui" && (o.headless || !o.script.empty())) {
        error = "--headless and --script go with the gui command";
        return std::nullopt;
    }
    if (o.headless && o.script.empty()) {
        error = "gui --headless needs a --script";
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
