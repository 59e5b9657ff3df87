/*
 * Gathers small helpers around one larger piece, a backtracking pattern matcher that strpos wraps
 * and that works on positions from 0, while strpos counts from 1. The matcher walks text and
 * pattern together, calling itself only where it may have to come back and try otherwise. An
 * ordinary mismatch leads to the next attempt, whereas a pattern without sense sets a flag that
 * ends the whole search. The rest compares the device's names, asks nodes for listeners and prints
 * JSON values to the journal.
 */
#include "services/utils.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

namespace fennel {
namespace {

using nlohmann::json;

bool named(std::string name, std::string_view lowerCase) {
  // The cast matters: std::tolower is undefined for a negative char. The other argument must
  // already be in lower case.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == lowerCase;
}

// Finds a pattern in a text. A pattern is read character by character, never compiled: `.` is any character, `%a`,
// `%c`, `%d`, `%g`, `%l`, `%p`, `%s`, `%u`, `%w` and `%x` are the letters, controls, digits, printables, lower case,
// punctuation, spaces, upper case, letters and digits, and hex digits (in capitals, everything else), `%` before any
// other character is that character, and `[...]` is a set of these and of ranges such as `0-9` (`[^...]`, all but
// them). Each may be followed by `*`, `+` or `-` (any number of it, as many or as few as will do) or `?`. `^` at the
// start and `$` at the end hold the match to the ends of the text; `%bxy` is a run from x to its matching y, `%f[set]`
// the place where a character outside the set meets one in it, `(...)` a capture and `%1` to `%9` the text it took.
// A pattern that does not make sense matches nothing.
class PatternFinder {
 public:
  // Both views are kept, not copied, so the text and the pattern must outlive the finder.
  PatternFinder(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

  std::optional<std::size_t> find(std::size_t from) {
    const bool anchored = !pattern_.empty() && pattern_[0] == '^';
    // The end of the text is tried as a start too, since a pattern may match nothing there: "$" is
    // found at 2 in "ab". An anchored pattern is tried only at `from`, so "^b" matches "abc" from
    // 1.
    for (std::size_t start = from; start <= text_.size() && !broken_; ++start) {
      level_ = 0;
      depth_ = 0;
      if (match(start, anchored ? 1 : 0) && !broken_) return start;
      if (anchored) break;
    }
    return std::nullopt;
  }

 private:
  using Match = std::optional<std::size_t>;  // Where the text matched so far ends.

  // Each quantifier or parenthesis on the way to a match can nest one more call. Beyond 200 the
  // search is given up as broken, which bounds the use of the stack.
  static constexpr int maxCaptures = 32, maxDepth = 200;
  // These stand in place of a capture's length: `open` until its `)` is reached, `position` for
  // `()`, which takes no text. Real lengths are never negative.
  static constexpr std::ptrdiff_t open = -1, position = -2;

  // Unlike a plain nullopt, this also stops every caller from trying alternatives.
  Match fail() {
    broken_ = true;
    return std::nullopt;
  }

  // Past the end this gives a null character, so that looking one character ahead needs no check
  // of its own.
  char at(std::size_t p) const { return p < pattern_.size() ? pattern_[p] : '\0'; }

  // Where the single-character class that starts at p ends.
  std::optional<std::size_t> classEnd(std::size_t p) {
    if (pattern_[p] == '%') {
      if (p + 1 >= pattern_.size()) return fail();
      return p + 2;
    }
    if (pattern_[p] != '[') return p + 1;
    std::size_t q = p + 1;
    if (at(q) == '^') ++q;
    // The first character is taken before a `]` is looked for, so "[]a]" is the set of `]` and
    // `a`. An escaped `]` does not end the set either.
    do {
      if (q >= pattern_.size()) return fail();
      if (pattern_[q++] == '%' && q < pattern_.size()) ++q;
    } while (q >= pattern_.size() || pattern_[q] != ']');
    return q + 1;
  }

  static bool inClass(unsigned char c, unsigned char name) {
    bool in = false;
    switch (std::tolower(name)) {
      case 'a': in = std::isalpha(c); break;
      case 'c': in = std::iscntrl(c); break;
      case 'd': in = std::isdigit(c); break;
      case 'g': in = std::isgraph(c); break;
      case 'l': in = std::islower(c); break;
      case 'p': in = std::ispunct(c); break;
      case 's': in = std::isspace(c); break;
      case 'u': in = std::isupper(c); break;
      case 'w': in = std::isalnum(c); break;
      case 'x': in = std::isxdigit(c); break;
      default: return name == c;
    }
    return std::isupper(name) ? !in : in;
  }

  // The set from the `[` at p to the `]` at end.
  bool inSet(unsigned char c, std::size_t p, std::size_t end) const {
    bool wanted = true;
    // For `[^...]` a hit answers false and running out of members answers true.
    if (at(p + 1) == '^') wanted = false, ++p;
    while (++p < end) {
      const auto here = static_cast<unsigned char>(pattern_[p]);
      if (here == '%') {
        if (++p < end && inClass(c, pattern_[p])) return wanted;
      } else if (at(p + 1) == '-' && p + 2 < end) {
        p += 2;
        if (here <= c && c <= static_cast<unsigned char>(pattern_[p])) return wanted;
      } else if (here == c) {
        return wanted;
      }
    }
    return !wanted;
  }

  // The class must have been measured by classEnd first, since the character after `%` and the
  // closing `]` are read unchecked. At the end of the text nothing matches, which also ends the
  // loops of longest and shortest.
  bool singleMatches(std::size_t s, std::size_t p, std::size_t end) const {
    if (s >= text_.size()) return false;
    const auto c = static_cast<unsigned char>(text_[s]);
    switch (pattern_[p]) {
      case '.': return true;
      case '%': return inClass(c, pattern_[p + 1]);
      case '[': return inSet(c, p, end - 1);
      default: return static_cast<unsigned char>(pattern_[p]) == c;
    }
  }

  Match match(std::size_t s, std::size_t p) {
    if (++depth_ > maxDepth) return fail();
    const Match matched = matchHere(s, p);
    --depth_;
    return matched;
  }

  Match matchHere(std::size_t s, std::size_t p) {
    // Plain characters are consumed in this loop without a nested call, so long literal patterns
    // cost no depth.
    while (!broken_) {
      if (p == pattern_.size()) {
        // A `(` that was never closed shows only here, when the rest has matched.
        for (int i = 0; i < level_; ++i) {
          if (captures_[i].length == open) return fail();
        }
        return s;
      }
      switch (pattern_[p]) {
        case '(': return at(p + 1) == ')' ? startCapture(s, p + 2, position) : startCapture(s, p + 1, open);
        case ')': return endCapture(s, p + 1);
        case '$':
          // Anywhere but at the end of the pattern, `$` is an ordinary character.
          if (p + 1 == pattern_.size()) return s == text_.size() ? Match(s) : std::nullopt;
          break;
        case '%':
          if (at(p + 1) == 'b') {
            const Match after = balanced(s, p + 2);
            if (!after) return std::nullopt;
            s = *after, p += 4;
            continue;
          }
          if (at(p + 1) == 'f') {
            p += 2;
            if (at(p) != '[') return fail();
            const auto end = classEnd(p);
            if (!end) return std::nullopt;
            // Both ends of the text count as null characters, so a word can begin at the very
            // start. In "12ab", "%f[%a]" matches at 2, between `2` and `a`, and s stays where it
            // is.
            const auto before = static_cast<unsigned char>(s == 0 ? '\0' : text_[s - 1]);
            const auto here = static_cast<unsigned char>(s < text_.size() ? text_[s] : '\0');
            if (inSet(before, p, *end - 1) || !inSet(here, p, *end - 1)) return std::nullopt;
            p = *end;
            continue;
          }
          if (std::isdigit(static_cast<unsigned char>(at(p + 1)))) {
            const Match after = sameAsCapture(s, at(p + 1));
            if (!after) return std::nullopt;
            s = *after, p += 2;
            continue;
          }
          break;
        default: break;
      }

      const auto end = classEnd(p);
      if (!end) return std::nullopt;
      const bool matches = singleMatches(s, p, *end);
      switch (at(*end)) {
        case '?':
          if (matches) {
            // The character is taken first; if the rest then fails, the loop goes on as though the
            // item were absent.
            if (const Match rest = match(s + 1, *end + 1)) return rest;
          }
          p = *end + 1;
          continue;
        // One character is already matched, so the remainder is treated as `*`.
        case '+': return matches ? longest(s + 1, p, *end) : std::nullopt;
        case '*': return longest(s, p, *end);
        case '-': return shortest(s, p, *end);
        default:
          if (!matches) return std::nullopt;
          ++s, p = *end;
      }
    }
    return std::nullopt;
  }

  Match longest(std::size_t s, std::size_t p, std::size_t end) {
    std::size_t count = 0;
    while (singleMatches(s + count, p, end)) ++count;
    // Counts down from the longest run to none, with the decrement inside the test because i is
    // unsigned. For "a*ab" in "aaab" the run is 3, the rest fails after 3 and matches after 2.
    for (std::size_t i = count + 1; i-- > 0;) {
      if (const Match rest = match(s + i, end + 1)) return rest;
      if (broken_) break;
    }
    return std::nullopt;
  }

  Match shortest(std::size_t s, std::size_t p, std::size_t end) {
    for (;; ++s) {
      // The rest is tried before each further character is taken: "a-b" in "aab" tries `b` at 0, 1
      // and 2.
      if (const Match rest = match(s, end + 1)) return rest;
      if (broken_ || !singleMatches(s, p, end)) return std::nullopt;
    }
  }

  Match startCapture(std::size_t s, std::size_t p, std::ptrdiff_t kind) {
    if (level_ >= maxCaptures) return fail();
    captures_[level_++] = {s, kind};
    const Match rest = match(s, p);
    // A failed attempt gives its capture back, or the next attempt would number its captures
    // wrongly.
    if (!rest) --level_;
    return rest;
  }

  Match endCapture(std::size_t s, std::size_t p) {
    // The innermost open capture is the one closed: in "((a)b)" the first `)` ends the second.
    int which = level_ - 1;
    while (which >= 0 && captures_[which].length != open) --which;
    if (which < 0) return fail();
    captures_[which].length = static_cast<std::ptrdiff_t>(s - captures_[which].start);
    const Match rest = match(s, p);
    // Opened again, so that an earlier quantifier can take another length and close it elsewhere.
    if (!rest) captures_[which].length = open;
    return rest;
  }

  Match sameAsCapture(std::size_t s, char digit) {
    const int which = digit - '1';
    // "%0", a capture not yet begun or closed, and a position capture have no text to compare, and
    // make the pattern broken.
    if (which < 0 || which >= level_ || captures_[which].length < 0) return fail();
    const std::string_view taken = text_.substr(captures_[which].start, captures_[which].length);
    if (text_.substr(s).starts_with(taken)) return s + taken.size();
    return std::nullopt;
  }

  Match balanced(std::size_t s, std::size_t p) {
    if (p + 1 >= pattern_.size()) return fail();
    if (s >= text_.size() || text_[s] != pattern_[p]) return std::nullopt;
    const char first = pattern_[p], last = pattern_[p + 1];
    for (int depth = 1; ++s < text_.size();) {
      // The closing character is tested first, so that with x and y the same the next one ends the
      // run. For "%b()" in "(a(b)c)d" the depth goes 1, 2, 1, 0 and the match ends at 7.
      if (text_[s] == last) {
        if (--depth == 0) return s + 1;
      } else if (text_[s] == first) {
        ++depth;
      }
    }
    return std::nullopt;
  }

  struct Capture {
    std::size_t start;
    std::ptrdiff_t length;
  };

  std::string_view text_, pattern_;
  std::array<Capture, maxCaptures> captures_{};
  int level_ = 0, depth_ = 0;
  bool broken_ = false;
};

// The address tells tables apart in the journal; two equal tables print differently.
std::string identityOf(const json& table) { return fmt::format("table: {}", fmt::ptr(&table)); }

void printEntries(const Journal& journal, const json& table, const std::string& indent) {
  int position = 0;
  for (const auto& [name, value] : table.items()) {
    const std::string key = table.is_array() ? std::to_string(++position) : name;
    const std::string start = fmt::format("{}[{}] => ", indent, key);
    if (value.is_structured()) {
      journal.print(start + identityOf(value) + " {");
      // What precedes the value is the key's length plus 6 wide, so the closing brace falls under
      // "table:" and the entries two further in. For the key "ab" that is 8 and 10 past the
      // indent.
      printEntries(journal, value, indent + std::string(key.size() + 8, ' '));
      journal.print(indent + std::string(key.size() + 6, ' ') + "}");
    } else {
      journal.print(start + value.dump());
    }
  }
}

}  // namespace

// The flags are declared before engine_ and so are set first; they must read the parameter, not
// the member.
Utils::Utils(Engine& engine)
    : isSimulator(named(engine.device.traits().environment, "simulator")),
      isIOS(named(engine.device.traits().platform, "iphone os")),
      isAndroid(named(engine.device.traits().platform, "android")),
      isWin(named(engine.device.traits().platform, "win")),
      isMac(named(engine.device.traits().platform, "mac os x")),
      engine_(engine) {}

void Utils::cancelAllTimersAndTweens() {
  cancelAllTimers();
  cancelAllTweens();
}

std::optional<bool> Utils::hasEventListener(const Node& node, std::string_view event,
                                            const std::optional<Task>& listener) {
  if (event.empty()) {
    engine_.journal.print("Second argument must be the name of an event");
    return std::nullopt;
  }
  // Without a given listener, any listener on the signal will do. An event other than "touch" or
  // "tap" answers false.
  const auto hears = [&](const auto& signal) { return listener ? signal.has(*listener) : signal.hasListeners(); };
  return (event == "touch" && hears(node.touched)) || (event == "tap" && hears(node.tapped));
}

bool Utils::fileExists(std::string_view file, const Folder& folder) {
  if (file.empty()) throw Error("fileName is missing");
  return folder.holds(file);
}

std::optional<int> Utils::strpos(const std::string& text, const std::string& pattern, int start) {
  // A start of 0, 1 or less searches from the beginning. For "an" in "banana" from 3, two
  // characters are skipped, the match is at index 3 and the answer is 4.
  const int skipped = std::max(start - 1, 0);
  if (skipped > std::ssize(text)) return std::nullopt;
  const std::optional<std::size_t> found = PatternFinder(text, pattern).find(skipped);
  if (!found) return std::nullopt;
  return static_cast<int>(*found) + 1;
}

void Utils::log(std::string_view tag, std::string_view message) {
  engine_.journal.print(fmt::format("{} - {} ", tag, message));
}

void Utils::log(std::string_view tag, std::string_view message, const json& value) {
  engine_.journal.print(fmt::format("{} - {} - {}", tag, message, value.dump()));
}

void Utils::print_r(const json& value) {
  const Journal& journal = engine_.journal;
  if (value.is_structured()) {
    journal.print(identityOf(value) + " {");
    printEntries(journal, value, "  ");
    journal.print("}");
  } else {
    // A string on its own is printed bare, whereas dump would put it in quotes, as it does for
    // strings inside a table.
    journal.print("  " + (value.is_string() ? value.get<std::string>() : value.dump()));
  }
  journal.print("");
}

}  // namespace fennel
