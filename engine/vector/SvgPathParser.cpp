/*
 * Runs a loop that handles one command, or one implicit repeat of it, per pass and sends the
 * result to the flattener as absolute coordinates. The flattener holds the current point, which
 * relative commands and reflections read back. The parser itself keeps the active command and the
 * last control point between passes. Errors stop the loop at once, and nothing drawn before them
 * is undone.
 */
#include "engine/vector/SvgPathParser.h"

#include <cctype>
#include <cstring>

#include "engine/vector/SvgNumberReader.h"

namespace engine {

namespace {

bool IsCommand(char c) {
    // strchr also finds the terminating '\0' of its list, so that character has to be ruled out
    // separately.
    return std::strchr("MmZzLlHhVvCcSsQqTtAa", c) != nullptr && c != '\0';
}

}  // namespace

bool SvgPathParser::Parse(std::string_view data, PathFlattener& out, size_t* errorAt) {
    SvgNumberReader r(data);
    char cmd = 0;
    bool first = true;
    // Last control point of the previous command, for S and T reflection.
    char prevCmd = 0;
    double lastCx = 0, lastCy = 0;
    auto fail = [&]() {
        // The offset is where the reader stopped, which can be well past the command letter if a
        // later argument is the bad one.
        if (errorAt) *errorAt = r.Position();
        return false;
    };

    r.SkipSpaces();
    while (!r.AtEnd()) {
        if (out.Overflowed()) return fail();
        char c = r.Peek();
        if (IsCommand(c)) {
            cmd = c;
            r.Advance();
        } else if (!r.AtNumber() || cmd == 0 || cmd == 'Z' || cmd == 'z') {
            // A number without a letter repeats the active command. Z takes no arguments, so a
            // number after it must be refused: repeating Z would consume nothing and the loop
            // would never end.
            return fail();
        }
        // Data must begin with a move.
        if (first && cmd != 'M' && cmd != 'm') return fail();
        first = false;

        bool rel = std::islower(static_cast<unsigned char>(cmd)) != 0;
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // Taken once per pass, before anything is drawn, so all points of a relative curve are
        // offsets from its start point and not from each other.
        double ox = rel ? out.X() : 0, oy = rel ? out.Y() : 0;
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i) {
                r.SkipSeparators();
                if (!r.ReadNumber(v[i])) return false;
            }
            return true;
        };

        switch (up) {
            case 'Z':
                out.Close();
                break;
            case 'M':
                if (!read(2)) return fail();
                out.MoveTo(ox + v[0], oy + v[1]);
                // Further pairs after a move are line-tos.
                cmd = rel ? 'l' : 'L';
                break;
            case 'L':
                if (!read(2)) return fail();
                out.LineTo(ox + v[0], oy + v[1]);
                break;
            case 'H':
                if (!read(1)) return fail();
                out.LineTo(ox + v[0], out.Y());
                break;
            case 'V':
                if (!read(1)) return fail();
                out.LineTo(out.X(), oy + v[0]);
                break;
            case 'C':
                if (!read(6)) return fail();
                // Keeps the second control point, the one next to the end of the curve, because a
                // following S mirrors that one.
                lastCx = ox + v[2];
                lastCy = oy + v[3];
                out.CubicTo(ox + v[0], oy + v[1], lastCx, lastCy, ox + v[4], oy + v[5]);
                break;
            case 'S': {
                if (!read(4)) return fail();
                double c1x = out.X(), c1y = out.Y();
                if (prevCmd == 'C' || prevCmd == 'S') {
                    // Mirrors the last control point through the current point: with the current
                    // point at (10, 10) and the control at (8, 6), the new one is (12, 14). After
                    // anything but C or S the control stays on the current point.
                    c1x = 2 * out.X() - lastCx;
                    c1y = 2 * out.Y() - lastCy;
                }
                lastCx = ox + v[0];
                lastCy = oy + v[1];
                out.CubicTo(c1x, c1y, lastCx, lastCy, ox + v[2], oy + v[3]);
                break;
            }
            case 'Q':
                if (!read(4)) return fail();
                lastCx = ox + v[0];
                lastCy = oy + v[1];
                out.QuadTo(lastCx, lastCy, ox + v[2], oy + v[3]);
                break;
            case 'T': {
                if (!read(2)) return fail();
                double cx = out.X(), cy = out.Y();
                if (prevCmd == 'Q' || prevCmd == 'T') {
                    cx = 2 * out.X() - lastCx;
                    cy = 2 * out.Y() - lastCy;
                }
                // Stores the mirrored control even though it isn't in the data, so that a run of T
                // commands keeps reflecting from one to the next.
                lastCx = cx;
                lastCy = cy;
                out.QuadTo(cx, cy, ox + v[0], oy + v[1]);
                break;
            }
            case 'A': {
                bool large = false, sweep = false;
                if (!read(3)) return fail();
                r.SkipSeparators();
                // Flags can't go through ReadNumber: in "a1 1 0 0110 5" it would take "0110" as
                // one number, where the flags are 0 and 1 and x is 10.
                if (!r.ReadFlag(large)) return fail();
                r.SkipSeparators();
                if (!r.ReadFlag(sweep)) return fail();
                double ex, ey;
                r.SkipSeparators();
                if (!r.ReadNumber(ex)) return fail();
                r.SkipSeparators();
                if (!r.ReadNumber(ey)) return fail();
                out.ArcTo(v[0], v[1], v[2], large, sweep, ox + ex, oy + ey);
                break;
            }
            default:
                return fail();
        }
        prevCmd = up == 'M' ? 'M' : up;
        r.SkipSeparators();
    }
    // The check at the top of the loop runs before each command, so an overflow caused by the last
    // one is only seen here.
    if (out.Overflowed()) return fail();
    return true;
}

}  // namespace engine
