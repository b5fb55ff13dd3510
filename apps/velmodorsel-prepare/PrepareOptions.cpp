/*
 * Turns the command line into a checked PrepareOptions and fills in the paths the user left out.
 * Parse walks the arguments once, storing option values and collecting the remaining words as the
 * command, and then checks that the command exists and that the options fit it. ResolvePaths has
 * to run after Parse, because its defaults are built from the picture's path and, for the preview,
 * from the collection's id. ParseInt and ParseFloat accept a text when the whole of it is a
 * number, and Parse, CollectionId and the palette commands in main.cpp depend on that strictness.
 */
#include "apps/velmodorsel-prepare/PrepareOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace prepare {

namespace {

// The first variable that is set and not empty wins, so XDG_CONFIG_HOME=/cfg gives
// /cfg/velmodorsel-prepare even when HOME is set too. With neither, the folder is relative to the
// working directory, so the preferences then depend on where the tool is started.
std::string ConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/velmodorsel-prepare";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/velmodorsel-prepare";
    return ".velmodorsel-prepare";
}

}  // namespace

// from_chars skips no blanks and takes no leading plus, so " 5" and "+5" fail, and the p == end
// test refuses "12x". On a false result out must not be used: "12x" has already stored 12 there,
// while an overflowing number leaves it unchanged.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// The text has no final newline; main adds it when printing. The defaults and exit codes listed
// here are plain text, so a change to Parse, ResolvePaths or the constants in main.cpp has to be
// repeated here by hand.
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
           "  preview [--white] [--no-fronts] [--with-numbers]\n"
           "                          render the picture's preview PNG: the regions in their colours on\n"
           "                          the line art; --white gives every layer white (with --no-fronts the\n"
           "                          uncoloured picture), --with-numbers shows the number labels\n"
           "  catalogue               write the picture's entry into the catalogue XML (at the top) or\n"
           "                          into its collection of the collections file\n"
           "  prepare                 numbers, preview and catalogue, in that order\n"
           "  gui                     the picture with its numbers in a window: palette strip (a click\n"
           "                          highlights that colour's regions), from/to/black # fields with\n"
           "                          Swap and Black; keys S save numbers, R random highlight, F fronts,\n"
           "                          W white picture, P save preview, arrows move and + - zoom the\n"
           "                          preview camera, 0 resets it; on close the numbers are saved, and\n"
           "                          with --collection and --items-file the catalogue entry\n"
           "\n"
           "options:\n"
           "  --picture PATH          the SVG picture (required)\n"
           "  --numbers PATH          the numbers file (default: <picture folder>/<name>.numbers.json)\n"
           "  --palette PATH          the palette file (default: <picture folder>/<name>.palette.json)\n"
           "  --prefs PATH            the tool's preferences (default:\n"
           "                          $XDG_CONFIG_HOME/velmodorsel-prepare/prefs.json)\n"
           "  --collection \"ID NAME\"  the picture's collection: its id (the picture's folder) and its name\n"
           "                          (the category title); required for preview, catalogue and prepare\n"
           "  --items-type categories|collections\n"
           "                          the catalogue XML the game reads (default), or a collections file\n"
           "  --items-file PATH       the catalogue file; .xml or .json is added when missing\n"
           "  --auto-naming --items-folder DIR\n"
           "                          instead: one catalogue file per picture in DIR, named after it\n"
           "  --keep-flags            a re-saved catalogue entry keeps its type, offline and new flags\n"
           "  --preview-out PATH      the preview PNG (default: <picture folder>/Previews/<ID>/<name>.png)\n"
           "  --preview-size WxH      the preview's size in pixels (default 512x512)\n"
           "  --preview-center X,Y    the preview camera's centre in world units (default 0,0)\n"
           "  --preview-ortho S       half the preview's height in world units (default: half the\n"
           "                          picture's smaller side)\n"
           "  --background RRGGBB     the preview's background (default white)\n"
           "  --ppu N                 SVG pixels per world unit (default: the game's, 100); the label\n"
           "                          sizes are in world units, so keep the game's value\n"
           "  --no-save-on-exit       write no numbers file (numbers, gui) and no catalogue entry (gui)\n"
           "                          when the tool closes\n"
           "  --headless              gui without a window (needs --script)\n"
           "  --script FILE           gui: play these steps (as the game's --script), then close\n"
           "  --screen WxH            gui: the frame size in pixels (default 1024x768)\n"
           "  --help                  this text\n"
           "\n"
           "exit codes: 0 ok, 1 usage (or a gui script step failed), 2 unreadable or invalid input,\n"
           "3 write failed";
}

// Works in two passes: the loop checks each option on its own, and the tests after it compare
// options with the command. Options may therefore stand before or after the command. The first
// problem found sets error and ends the parse.
std::optional<PrepareOptions> PrepareOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    PrepareOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option. The value may begin with a dash, which lets --preview-center
        // take "-1,2". An empty argument counts as missing, so an option given explicitly never
        // stores an empty path, and empty can go on meaning "not given".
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
        } else if (a == "--collection") {
            if (!value(o.collection)) return std::nullopt;
        } else if (a == "--items-type") {
            if (!value(o.itemsType)) return std::nullopt;
            if (o.itemsType != "categories" && o.itemsType != "collections") {
                error = "--items-type is categories or collections";
                return std::nullopt;
            }
        } else if (a == "--items-file") {
            if (!value(o.itemsFile)) return std::nullopt;
        } else if (a == "--items-folder") {
            if (!value(o.itemsFolder)) return std::nullopt;
        } else if (a == "--auto-naming") {
            o.autoNaming = true;
        } else if (a == "--keep-flags") {
            o.keepFlags = true;
        } else if (a == "--preview-out") {
            if (!value(o.previewOut)) return std::nullopt;
        } else if (a == "--preview-size") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because
            // "600x2" is not a whole number. A missing half is an empty text, which ParseInt
            // refuses. Sizes of 0 or less are errors, so a 0 in previewWidth or previewHeight
            // afterwards means the option was not given.
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.previewWidth) ||
                !ParseInt(v.substr(x + 1), o.previewHeight) || o.previewWidth <= 0 || o.previewHeight <= 0 ||
                o.previewWidth > 8192 || o.previewHeight > 8192) {
                error = "--preview-size is WIDTHxHEIGHT in pixels, up to 8192x8192";
                return std::nullopt;
            }
        } else if (a == "--preview-center") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // "1.5,-2" gives 1.5 and -2. A second comma stays in the right half and makes
            // ParseFloat refuse it, so "1,2,3" is an error.
            const auto comma = v.find(',');
            if (comma == std::string::npos || !ParseFloat(v.substr(0, comma), o.centerX) ||
                !ParseFloat(v.substr(comma + 1), o.centerY)) {
                error = "--preview-center is X,Y in world units";
                return std::nullopt;
            }
            // The flag is needed because 0,0 is a valid centre and also the fields' initial value;
            // the values alone could not tell whether the option was given.
            o.hasCenter = true;
        } else if (a == "--preview-ortho") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // Zero is refused because ortho 0 stands for "not given", and main.cpp then leaves the
            // preview camera's size alone.
            if (!ParseFloat(v, o.ortho) || !(o.ortho > 0)) {
                error = "--preview-ortho is a size above 0";
                return std::nullopt;
            }
        } else if (a == "--background") {
            if (!value(o.background)) return std::nullopt;
            // Reading the first character is in range because value() refuses an empty argument.
            // The leading # is optional and the stored form has exactly one: both "ffcc00" and
            // "#ffcc00" end up as "#ffcc00".
            std::string hex = o.background[0] == '#' ? o.background.substr(1) : o.background;
            if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                error = "--background is RRGGBB";
                return std::nullopt;
            }
            o.background = "#" + hex;
        } else if (a == "--white") {
            o.white = true;
        } else if (a == "--no-fronts") {
            o.noFronts = true;
        } else if (a == "--with-numbers") {
            o.withNumbers = true;
        } else if (a == "--ppu") {
            std::string v;
            if (!value(v)) return std::nullopt;
            // strtod leaves end at the first character it did not use, so "100px" stops at the p
            // and is refused, and a text without a number stops at its start. Zero is an error
            // here because ppu 0 means that the game's value is kept.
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
            // Both limits are included: 64x64 and 8192x8192 pass, 63x64 does not.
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
            // Words that are not options land here in their order, and so do a lone dash and words
            // such as "-3". "palette black -3" is thus read as a command with a number instead of
            // as an unknown option.
            o.command.push_back(a);
        }
    }
    // Help returns before the checks below, so --help works without a command or a picture. An
    // option error met in the loop still comes first: "--help --bogus" is an error.
    if (o.help) return o;
    if (o.command.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const auto& c = o.command;
    // The word counts are part of the test. main.cpp indexes c[1], c[2] and c[3] without looking
    // at the size, so a new command with arguments needs its exact count here.
    const bool known = (c[0] == "numbers" && c.size() == 1) ||
                       (c[0] == "palette" && c.size() == 2 && c[1] == "show") ||
                       (c[0] == "palette" && c.size() == 4 && c[1] == "move") ||
                       (c[0] == "palette" && c.size() == 3 && c[1] == "black") ||
                       (c.size() == 1 && (c[0] == "preview" || c[0] == "catalogue" || c[0] == "prepare" || c[0] == "gui"));
    if (!known) {
        std::string words;
        for (const auto& w : c) words += (words.empty() ? "" : " ") + w;
        error = "unknown command '" + words + "'";
        return std::nullopt;
    }
    // main.cpp hands recompute to the labels' loading for other commands too; this check is what
    // keeps it false for them.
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
    // prepare counts as both a preview and a catalogue command, so it has to meet the requirements
    // of both groups below.
    const bool previews = c[0] == "preview" || c[0] == "prepare";
    const bool catalogues = c[0] == "catalogue" || c[0] == "prepare";
    if ((o.white || o.noFronts || o.withNumbers) && !previews) {
        error = "--white, --no-fronts and --with-numbers go with preview and prepare";
        return std::nullopt;
    }
    if ((previews || catalogues) && o.collection.empty()) {
        error = "--collection \"ID NAME\" is required for " + c[0];
        return std::nullopt;
    }
    // The naming mode decides which path is needed: the folder with --auto-naming, otherwise the
    // file. gui is not covered, since its catalogue entry is optional and RunGui makes the same
    // test itself.
    if (catalogues && (o.autoNaming ? o.itemsFolder.empty() : o.itemsFile.empty())) {
        error = o.autoNaming ? "--auto-naming needs --items-folder" : "--items-file (or --auto-naming) is required for " + c[0];
        return std::nullopt;
    }
    return o;
}

// from_chars also reads "inf" and "nan" as numbers, so isfinite has to refuse them. Exponents such
// as "1e3" pass. As with ParseInt, out may have been written even when the result is false.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty() && std::isfinite(out);
}

// "7 Pets" gives 7, and a text without a space is tried whole. ParseInt's result decides and not
// id, because "7a" would leave 7 in id although it is no number; it gives 0, as an empty
// collection does.
int PrepareOptions::CollectionId() const {
    int id = 0;
    return ParseInt(collection.substr(0, collection.find(' ')), id) ? id : 0;
}

// Just the last extension goes: "art/cat.v2.svg" gives "cat.v2". The default file names and the
// catalogue entry's name come from this.
std::string PrepareOptions::AssetName() const { return std::filesystem::path(picture).stem().string(); }

// Fills the empty fields and leaves given paths alone, so a second call changes nothing. For
// "art/cat.svg" and collection "7 Pets" it gives art/cat.numbers.json, art/cat.palette.json and
// art/Previews/7/cat.png. A collection without a leading number puts the preview under Previews/0.
void PrepareOptions::ResolvePaths() {
    const std::filesystem::path folder = std::filesystem::path(picture).parent_path();
    const std::string asset = AssetName();
    if (numbers.empty()) numbers = (folder / (asset + ".numbers.json")).string();
    if (palette.empty()) palette = (folder / (asset + ".palette.json")).string();
    if (prefs.empty()) prefs = ConfigFolder() + "/prefs.json";
    if (previewOut.empty())
        previewOut = (folder / "Previews" / std::to_string(CollectionId()) / (asset + ".png")).string();
}

}  // namespace prepare
