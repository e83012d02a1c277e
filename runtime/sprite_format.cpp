/*
 * Checks and converts the text formats that describe sprites. parse_manifest reads hand-written
 * lines into entries, and resolve joins an entry with an image size, such as the one check_svg
 * extracts, to give a MetaEntry with a concrete origin and shape. format_meta and parse_meta_line
 * write and read that as one line, as format_atlas and parse_atlas do for the whole page index, so
 * each pair must agree on field order. Nothing here touches files or keeps state between calls;
 * failures come back as false, with a message where the signature has room for one.
 */
#include "runtime/sprite_format.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace zr::art {

namespace {

// Accepts the string only if strtod consumes all of it, so "12px" fails. Overflow gives infinity,
// which isfinite rejects along with written-out inf and nan. On failure out keeps its old value.
bool to_number(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Unsigned decimal digits only: a sign, a point or a space fails. The limit of six digits caps the
// value at 999999, so atoi cannot overflow.
bool to_int(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::atoi(s.c_str());
    return true;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

// Needs at least one character after either prefix: "sprite7" and "spr_a" pass, "sprite" and
// "spr_" do not.
bool valid_name(const std::string& n) {
    // spr_ and a word, or a numbered `sprite123` as some arenas name theirs.
    if (n.size() > 6 && n.compare(0, 6, "sprite") == 0 &&
        n.find_first_not_of("0123456789", 6) == std::string::npos)
        return true;
    if (n.size() < 5 || n.compare(0, 4, "spr_") != 0) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

// Stricter than valid_name: lower case only, and at most 64 characters.
bool valid_set_name(const std::string& n) {
    if (n.empty() || n.size() > 64) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Convex, not degenerate: every turn has the same sign.
bool convex(const std::vector<double>& p) {
    // Points are flat x y pairs, and indices wrap so the last two corners are tested too. The
    // caller must pass an even count.
    const size_t n = p.size() / 2;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const double ax = p[2 * i], ay = p[2 * i + 1];
        const double bx = p[2 * ((i + 1) % n)], by = p[2 * ((i + 1) % n) + 1];
        const double cx = p[2 * ((i + 2) % n)], cy = p[2 * ((i + 2) % n) + 1];
        // Cross product of edge a-b with edge b-c. For (0,0), (4,0), (4,4) it is 4 * 4 - 0 * 0 =
        // 16. A result near zero means a straight corner or a repeated point, and both are
        // refused.
        const double cr = (bx - ax) * (cy - by) - (by - ay) * (cx - bx);
        if (std::fabs(cr) < 1e-9) return false;
        const int s = cr > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// The value of attribute `name` inside one tag's text, or "" when absent.
std::string attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // The name must follow whitespace, so a search for width skips over stroke-width and goes
        // on to the real one.
        const bool starts = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t q = pos + name.size();
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
        if (starts && q < tag.size() && tag[q] == '=') {
            ++q;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                const char quote = tag[q];
                const size_t end = tag.find(quote, q + 1);
                if (end != std::string::npos) return tag.substr(q + 1, end - q - 1);
            }
            // The attribute is there but its value is unquoted or unclosed. The search ends here,
            // and the caller sees the same "" as for an absent one.
            return "";
        }
        pos += name.size();
    }
    return "";
}

}  // namespace

// Works line by line and carries on after a mistake, so one call reports all faulty lines. Good
// entries are appended to out even when the result is false.
bool parse_manifest(const std::string& text, std::vector<ManifestEntry>& out,
                    std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    std::set<std::string> seen;
    // The caller may pass a list that already holds errors, so success means that this call added
    // none.
    const size_t errors_before = errors.size();
    // The page set in force. It applies to each sprite line below it until the next valid pages
    // line; sprites before the first one get a default PageSet.
    PageSet pages;
    bool each = false;
    while (std::getline(in, line)) {
        ++lineno;
        // A # starts a comment anywhere on the line, and what is left may be blank.
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(std::to_string(lineno) + ": " + why);
        };
        if (w[0] == "pages") {
            // Built aside and copied only once the whole line is valid, so a faulty pages line
            // leaves the previous set in force.
            PageSet next;
            bool ok = w.size() >= 2 && valid_set_name(w[1]);
            if (ok) next.name = w[1];
            for (size_t i = 2; ok && i < w.size(); ++i) {
                if (w[i] == "start")
                    next.start = true;
                else if (w[i] == "keep")
                    next.keep = true;
                else
                    ok = false;
            }
            if (!ok) {
                fail("expected 'pages NAME [start] [keep]' (NAME: a-z, 0-9, _; or 'each')");
                continue;
            }
            // The name each is a keyword: further down, every sprite gets a set named after
            // itself, while the start and keep flags still come from this line.
            each = next.name == "each";
            pages = next;
            continue;
        }
        ManifestEntry e;
        e.line = lineno;
        e.name = w[0];
        e.pages = pages;
        if (each) e.pages.name = e.name;
        if (!valid_name(e.name)) {
            fail("'" + e.name + "' is not a sprite name (spr_ followed by letters, digits, _)");
            continue;
        }
        // The name is recorded before the rest of the line is checked, so a second listing is
        // reported even if the first one had other mistakes.
        if (!seen.insert(e.name).second) {
            fail(e.name + " is listed twice");
            continue;
        }
        // This must come before the fields are read, as w[1] and w[2] are used unguarded below.
        if (w.size() < 4) {
            fail(e.name + ": expected NAME FRAMES ORIGIN SHAPE");
            continue;
        }
        if (!to_int(w[1], e.frames) || e.frames < 1 || e.frames > 999) {
            fail(e.name + ": frames must be a whole number from 1 to 999, not '" + w[1] + "'");
            continue;
        }
        // Index of the next unread word. The origin takes one word when it is center and two when
        // it is numbers, so the shape starts at 3 or 4.
        size_t i = 2;
        if (w[i] == "center") {
            e.origin_center = true;
            ++i;
        } else {
            if (w.size() < 5 || !to_number(w[2], e.xorigin) || !to_number(w[3], e.yorigin)) {
                fail(e.name + ": origin must be two numbers or 'center'");
                continue;
            }
            i += 2;
        }
        if (i >= w.size()) {
            fail(e.name + ": missing shape (box, box L T R B, circle CX CY R, poly x y ..., none)");
            continue;
        }
        const std::string kind = w[i++];
        std::vector<double> nums;
        // All values are converted before the shape is known, so a non-number is reported first,
        // even after an unknown shape word.
        bool numeric = true;
        for (size_t j = i; j < w.size(); ++j) {
            double v = 0;
            if (!to_number(w[j], v)) numeric = false;
            nums.push_back(v);
        }
        if (!numeric) {
            fail(e.name + ": shape values must be numbers");
            continue;
        }
        // A bare box covers the whole image. Its size is not known yet, so params stay empty until
        // resolve fills them in.
        if (kind == "box" && nums.empty()) {
            e.shape = ManifestEntry::WholeBox;
        } else if (kind == "box") {
            // Strict comparisons refuse boxes without area as well as swapped sides.
            if (nums.size() != 4 || nums[0] >= nums[2] || nums[1] >= nums[3]) {
                fail(e.name + ": box takes L T R B with L < R and T < B");
                continue;
            }
            e.shape = ManifestEntry::Box;
        } else if (kind == "circle") {
            if (nums.size() != 3 || nums[2] <= 0) {
                fail(e.name + ": circle takes CX CY R with R > 0");
                continue;
            }
            e.shape = ManifestEntry::Circle;
        } else if (kind == "poly") {
            // The count is tested before convex runs, which needs whole pairs and at least three
            // points. Six to sixteen numbers make three to eight points.
            if (nums.size() % 2 != 0 || nums.size() < 6 || nums.size() > 16) {
                fail(e.name + ": poly takes 3 to 8 points (x y pairs)");
                continue;
            }
            if (!convex(nums)) {
                fail(e.name + ": poly must be convex");
                continue;
            }
            e.shape = ManifestEntry::Poly;
        } else if (kind == "none") {
            if (!nums.empty()) {
                fail(e.name + ": none takes no values");
                continue;
            }
            e.shape = ManifestEntry::None;
        } else {
            fail(e.name + ": unknown shape '" + kind + "'");
            continue;
        }
        e.params = std::move(nums);
        out.push_back(std::move(e));
    }
    return errors.size() == errors_before;
}

// A single frame has no number: "spr_a" with ".svg" gives spr_a.svg, while three frames give
// spr_a_0.svg to spr_a_2.svg. A count of zero or less gives an empty list.
std::vector<std::string> frame_files(const std::string& name, int frames, const std::string& ext) {
    std::vector<std::string> f;
    if (frames == 1) {
        f.push_back(name + ext);
    } else {
        for (int i = 0; i < frames; ++i) f.push_back(name + "_" + std::to_string(i) + ext);
    }
    return f;
}

// Stops at the first problem and puts it in error. Width and height may already be written by
// then, so use them only when the result is true.
bool check_svg(const std::string& svg, int& width, int& height, std::string& error) {
    // The tag name has to end after svg, so a longer name that merely begins with it is passed
    // over.
    size_t start = svg.find("<svg");
    while (start != std::string::npos && start + 4 < svg.size() &&
           !std::isspace(static_cast<unsigned char>(svg[start + 4])) && svg[start + 4] != '>')
        start = svg.find("<svg", start + 4);
    if (start == std::string::npos) {
        error = "no <svg> root element";
        return false;
    }
    const size_t end = svg.find('>', start);
    if (end == std::string::npos) {
        error = "unterminated <svg> tag";
        return false;
    }
    const std::string tag = svg.substr(start, end - start);
    // Takes "64" or "64px" but not "64.5", "100%" or "0". The value is a copy, so the error
    // message below can still quote the text as it was found.
    auto px = [](std::string v, int& out) {
        if (v.size() > 2 && v.compare(v.size() - 2, 2, "px") == 0) v.resize(v.size() - 2);
        return to_int(v, out) && out > 0;
    };
    const std::string ws = attribute(tag, "width"), hs = attribute(tag, "height");
    if (!px(ws, width) || !px(hs, height)) {
        error = "the <svg> root needs whole-number width and height in px (found width='" + ws +
                "' height='" + hs + "')";
        return false;
    }
    // The four numbers must be separated by whitespace; "0,0,64,64" is a single word and fails.
    const std::vector<std::string> vb = words(attribute(tag, "viewBox"));
    double v[4];
    if (vb.size() != 4 || !to_number(vb[0], v[0]) || !to_number(vb[1], v[1]) ||
        !to_number(vb[2], v[2]) || !to_number(vb[3], v[3])) {
        error = "the <svg> root needs a viewBox of four numbers";
        return false;
    }
    // Equal sizes keep one viewBox unit equal to one pixel, with no scaling in between. The
    // viewBox's x and y may be any finite number.
    if (v[2] != width || v[3] != height) {
        error = "viewBox size " + vb[2] + "x" + vb[3] + " differs from width x height " +
                std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // Looks at the character after the name so that longer names such as textPath do not match. A
    // match at the very end of the text counts as <text>.
    for (size_t p = svg.find("<text"); p != std::string::npos; p = svg.find("<text", p + 5)) {
        const char c = p + 5 < svg.size() ? svg[p + 5] : '>';
        if (std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '/') {
            error = "contains <text>: convert text to paths";
            return false;
        }
    }
    return true;
}

MetaEntry resolve(const ManifestEntry& m, const std::string& owner, int width, int height) {
    MetaEntry e;
    e.name = m.name;
    e.owner = owner;
    e.frames = m.frames;
    e.width = width;
    e.height = height;
    // Dividing by 2.0 keeps the half pixel: a width of 33 gives an origin of 16.5.
    e.xorigin = m.origin_center ? width / 2.0 : m.xorigin;
    e.yorigin = m.origin_center ? height / 2.0 : m.yorigin;
    e.shape = m.shape;
    e.params = m.params;
    // Shape values are relative to the origin, so the image's corner is minus the origin. A 64 x
    // 32 image with a centered origin gives -32 -16 32 16; with origin 8 0 it gives -8 0 56 32.
    // After this step the entry is an ordinary Box.
    if (m.shape == ManifestEntry::WholeBox) {
        e.shape = ManifestEntry::Box;
        e.params = {-e.xorigin, -e.yorigin, width - e.xorigin, height - e.yorigin};
    }
    return e;
}

// Up to ten significant digits without trailing zeros, so 16.5 stays "16.5" where std::to_string
// would give "16.500000".
static std::string num(double v) {
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

// Fields are split on whitespace when read back, so name and owner must contain none. A centered
// 64 x 32 sprite gives "spr_a main 1 64 32 32 16 box -32 -16 32 16". Resolve the entry first: an
// unresolved WholeBox has no values, and parse_meta_line refuses a box without four.
std::string format_meta(const MetaEntry& e) {
    std::string s = e.name + " " + e.owner + " " + std::to_string(e.frames) + " " +
                    std::to_string(e.width) + " " + std::to_string(e.height) + " " +
                    num(e.xorigin) + " " + num(e.yorigin) + " ";
    switch (e.shape) {
        case ManifestEntry::WholeBox:
        case ManifestEntry::Box:
            s += "box";
            break;
        case ManifestEntry::Circle:
            s += "circle";
            break;
        case ManifestEntry::Poly:
            s += "poly";
            break;
        case ManifestEntry::None:
            s += "none";
            break;
    }
    for (double p : e.params) s += " " + num(p);
    return s;
}

// Returns false for blank lines and comments as well as malformed ones, so the caller cannot tell
// them apart. A line refused before the reset leaves e alone; one refused later leaves it partly
// filled.
bool parse_meta_line(const std::string& line, MetaEntry& e) {
    const std::vector<std::string> w = words(line);
    // Seven fixed fields and the shape word make eight, which covers every index up to w[7].
    if (w.size() < 8 || w[0][0] == '#') return false;
    e = {};
    e.name = w[0];
    e.owner = w[1];
    double ox, oy;
    if (!to_int(w[2], e.frames) || !to_int(w[3], e.width) || !to_int(w[4], e.height) ||
        !to_number(w[5], ox) || !to_number(w[6], oy))
        return false;
    e.xorigin = ox;
    e.yorigin = oy;
    const std::string& k = w[7];
    if (k == "box")
        e.shape = ManifestEntry::Box;
    else if (k == "circle")
        e.shape = ManifestEntry::Circle;
    else if (k == "poly")
        e.shape = ManifestEntry::Poly;
    else if (k == "none")
        e.shape = ManifestEntry::None;
    else
        return false;
    for (size_t i = 8; i < w.size(); ++i) {
        double v;
        if (!to_number(w[i], v)) return false;
        e.params.push_back(v);
    }
    // Only the number of values is checked here; box order, a positive radius and convexity are
    // tested in parse_manifest.
    const size_t n = e.params.size();
    if ((e.shape == ManifestEntry::Box && n != 4) || (e.shape == ManifestEntry::Circle && n != 3) ||
        (e.shape == ManifestEntry::Poly && (n < 6 || n % 2)) ||
        (e.shape == ManifestEntry::None && n != 0))
        return false;
    return true;
}

// Each page is followed by its white line, and parse_atlas needs that order to find the page the
// position belongs to.
std::string format_atlas(const AtlasIndex& a) {
    std::ostringstream o;
    for (const AtlasPage& p : a.pages) {
        o << "page " << p.index << ' ' << p.file << ' ' << p.width << ' ' << p.height;
        // The flags are written only after a name, because the reader takes the sixth word as the
        // name and would read a lone start as one.
        if (!p.set.name.empty()) {
            o << ' ' << p.set.name;
            if (p.set.start) o << " start";
            if (p.set.keep) o << " keep";
        }
        o << '\n';
        o << "white " << p.index << ' ' << p.white_x << ' ' << p.white_y << '\n';
    }
    for (const AtlasFrame& f : a.frames)
        o << "frame " << f.name << ' ' << f.frame << ' ' << f.page << ' ' << f.x << ' ' << f.y
          << ' ' << f.w << ' ' << f.h << ' ' << f.ox << ' ' << f.oy << '\n';
    return o.str();
}

// Appends to out and stops at the first malformed line, so after a failure out still holds what
// was read before it.
bool parse_atlas(const std::string& text, AtlasIndex& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        const std::vector<std::string> w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        // Returns false so that a caller can set the error and leave in one statement.
        auto bad = [&] {
            error = "line " + std::to_string(lineno) + ": malformed";
            return false;
        };
        // Fills dst from consecutive words and also demands that none are left over. It goes
        // through to_number, not to_int, so negative values are accepted; fractions are cut off
        // toward zero.
        auto ints = [&](size_t from, std::initializer_list<int*> dst) {
            size_t i = from;
            for (int* d : dst) {
                double v;
                if (i >= w.size() || !to_number(w[i], v)) return false;
                *d = static_cast<int>(v);
                ++i;
            }
            return i == w.size();
        };
        if (w[0] == "page") {
            AtlasPage p;
            if (w.size() < 5) return bad();
            p.file = w[2];
            if (w.size() > 5) p.set.name = w[5];
            // Starts after the set name; a page line of five words has no set and skips the loop.
            for (size_t i = 6; i < w.size(); ++i) {
                if (w[i] == "start")
                    p.set.start = true;
                else if (w[i] == "keep")
                    p.set.keep = true;
                else
                    return bad();
            }
            double idx, pw, ph;
            if (!to_number(w[1], idx) || !to_number(w[3], pw) || !to_number(w[4], ph)) return bad();
            p.index = static_cast<int>(idx);
            p.width = static_cast<int>(pw);
            p.height = static_cast<int>(ph);
            out.pages.push_back(p);
        } else if (w[0] == "white") {
            // Goes to the pages already read with this index; if there are none, the line changes
            // nothing.
            int idx = 0, x = 0, y = 0;
            if (!ints(1, {&idx, &x, &y})) return bad();
            for (AtlasPage& p : out.pages)
                if (p.index == idx) p.white_x = x, p.white_y = y;
        } else if (w[0] == "frame") {
            AtlasFrame f;
            if (w.size() < 2) return bad();
            f.name = w[1];
            if (!ints(2, {&f.frame, &f.page, &f.x, &f.y, &f.w, &f.h, &f.ox, &f.oy})) return bad();
            out.frames.push_back(f);
        } else {
            return bad();
        }
    }
    return true;
}

// Replaces both kinds of slash, so an owner path becomes one flat name: "arenas/ice" gives
// "arenas_ice".
std::string group_name(const std::string& owner) {
    std::string g = owner;
    for (char& c : g)
        if (c == '/' || c == '\\') c = '_';
    return g;
}

}  // namespace zr::art
