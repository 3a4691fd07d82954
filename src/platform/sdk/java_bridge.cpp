/*
 * Plays out a phone's share on the desktop, with a map of numbered intents in place of Java
 * objects. A caller constructs an intent, fills it through `call` under the names that
 * `staticField` gives out, and passes it to `startActivity`, which hands its subject and text to
 * the clipboard service. Other classes and static methods get an empty answer, not an error.
 */
#include "platform/sdk/java_bridge.h"

#include <map>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/sdk/clipboard.h"

namespace vx {
namespace {

// Null both when the argument is missing and when it holds another type, so one test covers either
// case.
const std::string* text(const std::vector<JavaValue>& arguments, std::size_t index) {
    return index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
}

/// No Java behind it: the plug-ins are absent. It keeps just enough of an intent to answer a share by copying.
class DesktopJavaBridge : public JavaBridge {
public:
    explicit DesktopJavaBridge(World& world) : world_(world) {}

    bool onAndroid() const override { return false; }
    JavaObject activity() override { return {}; }

    JavaObject construct(std::string_view javaClass, std::vector<JavaValue> /*arguments*/) override {
        if (javaClass != intent::javaClass) return {};
        // Counted up before use, so the first intent is 1 and none starts out as 0, which means no
        // object.
        const JavaObject made{++lastId_};
        intents_[made.id] = {};
        return made;
    }

    JavaValue callStatic(std::string_view /*javaClass*/, std::string_view /*method*/,
                         std::vector<JavaValue> /*arguments*/) override {
        return {};
    }

    JavaValue call(JavaObject target, std::string_view method, std::vector<JavaValue> arguments) override {
        // Handled before the target is looked up: the desktop's activity has id 0, which is never
        // a key in the map.
        if (method == "startActivity") {
            const JavaObject* started = arguments.empty() ? nullptr : std::get_if<JavaObject>(&arguments[0]);
            if (started) startActivity(*started);
            return {};
        }
        const auto found = intents_.find(target.id);
        if (found == intents_.end()) return {};
        Intent& kept = found->second;
        if (method == "setAction" && text(arguments, 0)) kept.action = *text(arguments, 0);
        if (method == "putExtra" && text(arguments, 0) && text(arguments, 1)) {
            kept.extras[*text(arguments, 0)] = *text(arguments, 1);
        }
        // A known intent is returned from its own calls, as Java's setters do, so calls can be
        // chained; an unknown method changes nothing.
        return target;
    }

    JavaValue staticField(std::string_view javaClass, std::string_view field) override {
        if (javaClass != intent::javaClass) return {};
        if (field == "ACTION_SEND") return std::string(intent::actionSend);
        if (field == "EXTRA_SUBJECT") return std::string(intent::extraSubject);
        if (field == "EXTRA_TEXT") return std::string(intent::extraText);
        return {};
    }

private:
    struct Intent {
        std::string action;
        std::map<std::string, std::string, std::less<>> extras;
    };

    void startActivity(JavaObject started) {
        const auto found = intents_.find(started.id);
        if (found == intents_.end()) return;
        const Intent& sent = found->second;
        // An intent with another action is only logged and stays in the map.
        if (sent.action != intent::actionSend) {
            log::info("no desktop program answers the intent {}", sent.action);
            return;
        }
        const auto subject = sent.extras.find(intent::extraSubject);
        const auto body = sent.extras.find(intent::extraText);
        world_.service<Clipboard>().share(subject == sent.extras.end() ? "" : subject->second,
                                          body == sent.extras.end() ? "" : body->second);
        // Erased last, since `sent`, `subject` and `body` all point into this entry. Starting the
        // same intent again then does nothing.
        intents_.erase(found);
    }

    World& world_;
    std::map<std::uint32_t, Intent> intents_;
    std::uint32_t lastId_ = 0;
};

}  // namespace

std::unique_ptr<JavaBridge> JavaBridge::local(World& world) { return std::make_unique<DesktopJavaBridge>(world); }

}  // namespace vx
