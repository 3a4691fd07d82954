/*
 * Reads the settings file as JSON and copies the accepted fields over the defaults already in the
 * object. A table drives the text fields: each row names a field, the member it fills and the rule
 * its text must meet, and the same table later tells which names are known. Trouble with one field
 * costs that field alone, while a file that cannot be read or parsed leaves all the defaults.
 * Complaints go to the log and are collected in `problems_`.
 */
#include "platform/storage/settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace vx {
namespace {

using Json = nlohmann::json;

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

// Control characters count as space too. Without the cast, bytes of UTF-8 letters would be
// negative where char is signed, and would pass for blanks.
bool hasSpace(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

/// What a text field must look like; `accepts` is null for any text.
struct Rule {
    const char* wanted;
    // A plain function pointer keeps the rules constexpr; the lambdas below convert to it because
    // they capture nothing.
    bool (*accepts)(std::string_view);
};

constexpr Rule link{"an https: address",
                    [](std::string_view text) { return startsWithFolded(text, "https://") && !hasSpace(text); }};
constexpr Rule mailAddress{"a mail address such as name@example.com", [](std::string_view text) {
                               const auto at = text.find('@');
                               return at != 0 && at != std::string_view::npos && at + 1 < text.size() &&
                                      text.find_first_of("@?&:/", at + 1) == std::string_view::npos &&
                                      text.find_first_of("?&:/") == std::string_view::npos && !hasSpace(text);
                           }};
// Empty text passes here, unlike in the `link` rule, because having no address is a valid choice
// for this field.
constexpr Rule remoteAddress{
    "empty, or an http: or https: address", [](std::string_view text) {
        return text.empty() ||
               ((startsWithFolded(text, "https://") || startsWithFolded(text, "http://")) && !hasSpace(text));
    }};
constexpr Rule anyText{"text", nullptr};

struct TextField {
    std::string_view group;  ///< empty at the top level
    std::string_view name;
    // Gives a reference into the settings passed in, through which the constructor writes the
    // accepted text.
    std::string& (*in)(Settings&);
    Rule rule;
};

const std::array textFields{
    TextField{"links", "store", [](Settings& s) -> std::string& { return s.links.store; }, link},
    TextField{"links", "developer", [](Settings& s) -> std::string& { return s.links.developer; }, link},
    TextField{"links", "privacy", [](Settings& s) -> std::string& { return s.links.privacy; }, link},
    TextField{"links", "video", [](Settings& s) -> std::string& { return s.links.video; }, link},
    TextField{"links", "photos", [](Settings& s) -> std::string& { return s.links.photos; }, link},
    TextField{"links", "network", [](Settings& s) -> std::string& { return s.links.network; }, link},
    TextField{"links", "messages", [](Settings& s) -> std::string& { return s.links.messages; }, link},
    TextField{"links", "orrin", [](Settings& s) -> std::string& { return s.links.orrin; }, link},
    TextField{"links", "vesk", [](Settings& s) -> std::string& { return s.links.vesk; }, link},
    TextField{"", "feedback", [](Settings& s) -> std::string& { return s.feedbackAddress; }, mailAddress},
    TextField{"ads", "banner", [](Settings& s) -> std::string& { return s.adUnits.banner; }, anyText},
    TextField{"ads", "rectangle", [](Settings& s) -> std::string& { return s.adUnits.rectangle; }, anyText},
    TextField{"ads", "interstitial", [](Settings& s) -> std::string& { return s.adUnits.interstitial; }, anyText},
    TextField{"ads", "rewarded", [](Settings& s) -> std::string& { return s.adUnits.rewarded; }, anyText},
    TextField{"ads", "appOpen", [](Settings& s) -> std::string& { return s.adUnits.appOpen; }, anyText},
    TextField{"", "remoteValues", [](Settings& s) -> std::string& { return s.remoteValuesAddress; }, remoteAddress},
};
// A group used in `textFields` must be listed here as well, or its name is reported as an unknown
// setting and a wrong type goes unreported.
constexpr std::array groups{std::string_view("links"), std::string_view("ads")};
constexpr std::string_view offlineField = "offline";

std::string dotted(std::string_view group, std::string_view name) {
    return group.empty() ? std::string(name) : fmt::format("{}.{}", group, name);
}

// The group counts as part of the name: "offline" is known at the top level but not inside
// "links". Group names are themselves known at the top level.
bool known(std::string_view group, std::string_view name) {
    return std::ranges::any_of(textFields, [&](const TextField& f) { return f.group == group && f.name == name; }) ||
           (group.empty() && (name == offlineField || std::ranges::find(groups, name) != groups.end()));
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) {
    const auto complain = [&](std::string line) {
        line = fmt::format("{}: {}", file.string(), line);
        log::notice(line);
        problems_.push_back(std::move(line));
    };

    std::error_code absent;
    // Having no file is normal and raises no complaint.
    if (!std::filesystem::exists(file, absent)) return;
    std::ifstream stream(file);
    if (!stream) {
        complain("the file cannot be read; the defaults are used");
        return;
    }
    Json document;
    try {
        // No member has been assigned yet, so a syntax error anywhere in the file leaves the
        // defaults whole.
        document = Json::parse(stream);
    } catch (const Json::exception& error) {
        complain(fmt::format("{}; the defaults are used", error.what()));
        return;
    }
    if (!document.is_object()) {
        complain("this is not a JSON object; the defaults are used");
        return;
    }

    // A group of the wrong type is reported once here; the loop over the fields then skips it
    // quietly, instead of complaining about every field in it.
    for (const std::string_view group : groups) {
        if (const auto found = document.find(group); found != document.end() && !found->is_object()) {
            complain(fmt::format("field \"{}\" must be an object; its fields keep their defaults", group));
        }
    }
    for (const TextField& field : textFields) {
        const Json* holder = &document;
        if (!field.group.empty()) {
            const auto found = document.find(field.group);
            if (found == document.end() || !found->is_object()) continue;
            holder = &*found;
        }
        const auto found = holder->find(field.name);
        // An absent field keeps its default without a complaint, so a file may hold just the
        // fields it changes.
        if (found == holder->end()) continue;
        const std::string name = dotted(field.group, field.name);
        if (!found->is_string()) {
            complain(fmt::format("field \"{}\" must be {}, not {}; its default is used", name, field.rule.wanted,
                                 found->type_name()));
            continue;
        }
        const auto& text = found->get_ref<const std::string&>();
        // A null `accepts` lets any string through, the empty one included.
        if (field.rule.accepts && !field.rule.accepts(text)) {
            complain(
                fmt::format("field \"{}\" must be {}, not \"{}\"; its default is used", name, field.rule.wanted, text));
        } else {
            field.in(*this) = text;
        }
    }
    if (const auto value = document.find(offlineField); value != document.end()) {
        // No conversion is tried: 1 or "true" in quotes is refused.
        if (value->is_boolean()) {
            offline = value->get<bool>();
        } else {
            complain(fmt::format("field \"{}\" must be true or false, not {}; its default is used", offlineField,
                                 value->type_name()));
        }
    }

    // A misspelt field would otherwise be silently ignored.
    for (const auto& [name, value] : document.items()) {
        if (!known("", name)) complain(fmt::format("field \"{}\" is not a setting, and is ignored", name));
        // Only groups that really are objects are searched for inner names; one of another type
        // was reported above.
        if (std::ranges::find(groups, name) == groups.end() || !value.is_object()) continue;
        for (const auto& [inner, ignored] : value.items()) {
            if (!known(name, inner)) {
                complain(fmt::format("field \"{}\" is not a setting, and is ignored", dotted(name, inner)));
            }
        }
    }
}

}  // namespace vx
