/*
 * Turns the lines of a script into commands, checking each against one table of names and what
 * they take. readScript finds the row for a line's first word and hands the remaining words to
 * readCommand, which fills in the text, seconds or value that the row asks for. Words eats a view
 * of the line from the front, so the order of calls on it is the order of the words. The helpers
 * complain with std::invalid_argument, and readScript puts the source and line number in front of
 * what readCommand throws.
 */
#include "playtest/script.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

namespace vx::playtest {
namespace {

using Kind = Command::Kind;

/// What a command takes after its name.
enum class Takes { Nothing, Text, Rest, Seconds, KeyAndValue };  // Rest: the rest of the line, spaces and all

struct Grammar {
    Kind kind;
    std::string_view name;
    Takes takes;
    bool quoted;  ///< its text is written in double quotes, since names have spaces
};

// Each Kind has one row. commandName uses the row it finds without checking that there is one, so
// a new Kind needs its row here too.
constexpr std::array grammar = {
    Grammar{Kind::Set, "set", Takes::KeyAndValue, false}, Grammar{Kind::Load, "load", Takes::Text, true},
    Grammar{Kind::Wait, "wait", Takes::Seconds, false},   Grammar{Kind::Tap, "tap", Takes::Text, true},
    Grammar{Kind::Key, "key", Takes::Rest, false},        Grammar{Kind::Begin, "begin", Takes::Nothing, false},
    Grammar{Kind::Aim, "aim", Takes::Text, true},         Grammar{Kind::Fire, "fire", Takes::Nothing, false},
    Grammar{Kind::Get, "get", Takes::Text, false},        Grammar{Kind::Screen, "screen", Takes::Nothing, false},
    Grammar{Kind::Shot, "shot", Takes::Rest, false},
};

/// Reads the words of a line, a word in double quotes as one, with \" and \\ inside.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive this object and stay unchanged while it
    // is read.
    explicit Words(std::string_view line) : rest_(line) {}

    bool atEnd() {
        skipSpace();
        return rest_.empty();
    }
    std::string rest() {
        skipSpace();
        if (rest_.empty()) throw std::invalid_argument("a word is missing at the end");
        std::string all(rest_);
        // After skipSpace the first character is not a blank, so the search finds at least that
        // one and the text cannot become empty.
        all.erase(all.find_last_not_of(" \t\r") + 1);
        rest_ = {};
        return all;
    }
    // Has to be asked before next(), which drops the quotes and with them the difference between 5
    // and "5".
    bool nextIsQuoted() {
        skipSpace();
        return !rest_.empty() && rest_.front() == '"';
    }
    /// The next word; an error if there is none or its quotes do not close.
    std::string next() {
        skipSpace();
        if (rest_.empty()) throw std::invalid_argument("a word is missing at the end");
        std::string word;
        if (rest_.front() != '"') {
            const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
            word = rest_.substr(0, end);
            rest_.remove_prefix(end);
            return word;
        }
        // Starts after the opening quote. A backslash makes the next character plain text, so
        // "a\"b" gives a"b and does not end at the inner quote.
        for (std::size_t i = 1; i < rest_.size(); ++i) {
            if (rest_[i] == '\\' && i + 1 < rest_.size()) {
                word += rest_[++i];
            } else if (rest_[i] == '"') {
                rest_.remove_prefix(i + 1);
                return word;
            } else {
                word += rest_[i];
            }
        }
        throw std::invalid_argument("a quotation is not closed");
    }

private:
    void skipSpace() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' || rest_.front() == '\r')) {
            rest_.remove_prefix(1);
        }
    }

    std::string_view rest_;
};

template <class Number>
bool readNumber(std::string_view text, Number& number) {
    // from_chars stops quietly at the first character it cannot use. Comparing the end refuses
    // 12abc, and refuses 1e3 as an int so that readValue can go on to try it as a float.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// An integer, a float with a point or an exponent, or a text in quotes.
SaveValue readValue(Words& words) {
    const bool quoted = words.nextIsQuoted();
    const std::string word = words.next();
    if (quoted) return word;
    int whole = 0;
    if (readNumber(word, whole)) return whole;
    float fraction = 0;
    // An integer too large for int has neither point nor exponent, so 3000000000 is refused
    // instead of being rounded to a float.
    if (word.find_first_of(".eE") != std::string::npos && readNumber(word, fraction)) return fraction;
    throw std::invalid_argument(fmt::format("\"{}\" is neither an integer, a float nor a text in quotes", word));
}

Command readCommand(Words& words, const Grammar& form) {
    Command command{form.kind};
    switch (form.takes) {
        case Takes::Nothing: break;
        case Takes::Text:
            if (form.quoted && !words.nextIsQuoted()) {
                throw std::invalid_argument(fmt::format("{} takes a name in double quotes", form.name));
            }
            command.text = words.next();
            break;
        case Takes::Rest: command.text = words.rest(); break;
        case Takes::Seconds:
            // The negated comparison also refuses nan, which from_chars reads as a number but
            // which is not >= 0.
            if (!readNumber(words.next(), command.seconds) || !(command.seconds >= 0)) {
                throw std::invalid_argument("wait takes a number of seconds, 0 or more");
            }
            break;
        case Takes::KeyAndValue:
            command.text = words.next();
            command.value = readValue(words);
            break;
    }
    // Rest has used up the line by now; after the other forms a leftover word is an error, as in:
    // load "a" b.
    if (!words.atEnd()) throw std::invalid_argument(fmt::format("{} has more words than it takes", form.name));
    return command;
}

}  // namespace

std::string_view commandName(Kind kind) { return std::ranges::find(grammar, kind, &Grammar::kind)->name; }

std::vector<Command> readScript(std::istream& in, std::string_view source, std::vector<Kind> known) {
    std::vector<Command> script;
    std::string line;
    // Blank lines and comments are counted too, so the number is the line's place in the source.
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fail = [&](std::string_view why) {
            throw ScriptError(fmt::format("{}:{}: {}", source, number, why));
        };
        Words words{line};
        if (words.atEnd()) continue;
        const std::string name = words.next();
        if (name.starts_with('#')) continue;
        const auto form = std::ranges::find(grammar, name, &Grammar::name);
        if (form == grammar.end()) fail(fmt::format("there is no command \"{}\"", name));
        // Comes after the search of the grammar, so that a misspelt command and one that this
        // build lacks get different messages.
        if (std::ranges::find(known, form->kind) == known.end()) {
            fail(fmt::format("this build of the player cannot yet {}", name));
        }
        try {
            script.push_back(readCommand(words, *form));
        } catch (const std::invalid_argument& error) {
            fail(error.what());
        }
        script.back().line = number;
        // Looking at the previous command is enough: the first set after another command fails at
        // once, so the accepted ones stay together at the front. With set, load, set, the third
        // line finds load before it and fails.
        if (script.back().kind == Kind::Set && script.size() > 1 && script[script.size() - 2].kind != Kind::Set) {
            fail("set prepares the save, so it comes ahead of every other command");
        }
    }
    return script;
}

}  // namespace vx::playtest
