/*
 * Feeds short texts to readScript and checks the commands, or the ScriptError, that come back; no
 * game is opened. `read` wraps the text in a stream under the name report.txt, which the errors
 * must repeat, and allows every kind in `everything` unless a case passes a shorter list.
 */
#include "playtest/script.h"

#include <sstream>

#include <gtest/gtest.h>

namespace vx::playtest {
namespace {

using Kind = Command::Kind;
const std::vector<Kind> everything = {Kind::Set, Kind::Load, Kind::Wait, Kind::Tap,    Kind::Key, Kind::Begin,
                                      Kind::Aim, Kind::Fire, Kind::Get,  Kind::Screen, Kind::Shot};

std::vector<Command> read(const std::string& text, const std::vector<Kind>& known = everything) {
    std::istringstream in(text);
    return readScript(in, "report.txt", known);
}

TEST(Script, ReadsEveryCommandWithItsArguments) {
    const std::vector<Command> script = read(R"(set coins 5000
set volume 0.5
set name "Sam \"Ace\" Reyes"

# reach the first mission
load "Menu Scene"
wait 2.5
tap "PLAY"
key Left Shift
begin
aim "Real Target"
fire
get coins
screen
shot out/first.png
)");
    ASSERT_EQ(script.size(), 13U);
    // std::get throws if the variant holds another type, so these lines check the type chosen as
    // well as the value: 5000 is an int, 0.5 a float and a quoted text a string.
    EXPECT_EQ(std::get<int>(script[0].value), 5000);
    EXPECT_FLOAT_EQ(std::get<float>(script[1].value), 0.5f);
    EXPECT_EQ(std::get<std::string>(script[2].value), "Sam \"Ace\" Reyes");
    EXPECT_EQ(script[3].kind, Kind::Load);
    EXPECT_EQ(script[3].text, "Menu Scene");
    EXPECT_EQ(script[3].line, 6);
    EXPECT_DOUBLE_EQ(script[4].seconds, 2.5);
    EXPECT_EQ(script[6].text, "Left Shift") << "a key's name may have a space";
    EXPECT_EQ(script[8].text, "Real Target");
    EXPECT_EQ(script[12].text, "out/first.png");
}

TEST(Script, ABadLineNamesItsPlaceAndFault) {
    struct Case {
        const char* text;
        const char* says;
    };
    // A message need only contain `says`. The word 1e starts as a number does, yet is refused
    // because the whole word has to be one.
    const Case cases[] = {
        {"jump", "report.txt:1: there is no command \"jump\""},
        {"wait\n", "report.txt:1: a word is missing"},
        {"wait -1", "0 or more"},
        {"wait soon", "number of seconds"},
        {"load Menu", "double quotes"},
        {"tap \"PLAY", "not closed"},
        {"fire now", "more words"},
        {"set coins lots", "\"lots\" is neither"},
        {"set coins 1e", "neither"},
        {"wait 1\nset coins 5", "report.txt:2: set prepares the save"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        try {
            read(each.text);
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(each.says), std::string::npos) << error.what();
        }
    }
}

TEST(Script, RefusesACommandThatThisBuildLacks) {
    EXPECT_EQ(read("wait 1\n", {Kind::Wait}).size(), 1U);
    // The same first line passes above under the same list, so the throw comes from `shot`, whose
    // kind is not in it.
    EXPECT_THROW(read("wait 1\nshot a.png\n", {Kind::Wait}), ScriptError);
}

}  // namespace
}  // namespace vx::playtest
