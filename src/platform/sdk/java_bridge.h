#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/service.h"

namespace vx {

class World;

/// An object on the Java side of a phone, by number; 0 is none.
struct JavaObject {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

/// A value passed to or returned from Java, with the Java type it stands for: int, long, float, a string, an
/// object, or nothing.
using JavaValue = std::variant<std::monostate, int, std::int64_t, float, std::string, JavaObject>;

/// Calls into the phone's Java side: the game's native plug-ins and the system's intents. On a desktop there is no
/// Java side, and `onAndroid` says so; callers make no calls then.
class JavaBridge : public Service {
public:
    /// The desktop's stand-in, which answers only the share intent, by copying the text to the clipboard.
    static std::unique_ptr<JavaBridge> local(World& world);

    virtual bool onAndroid() const = 0;
    /// The activity that the game runs in, read anew at each call, as a phone may replace it.
    virtual JavaObject activity() = 0;
    virtual JavaObject construct(std::string_view javaClass, std::vector<JavaValue> arguments = {}) = 0;
    virtual JavaValue callStatic(std::string_view javaClass, std::string_view method,
                                 std::vector<JavaValue> arguments = {}) = 0;
    virtual JavaValue call(JavaObject target, std::string_view method, std::vector<JavaValue> arguments = {}) = 0;
    virtual JavaValue staticField(std::string_view javaClass, std::string_view field) = 0;
};

/// The intent class and its constants, as the share sheet needs them.
namespace intent {
inline constexpr std::string_view javaClass = "android.content.Intent";
inline constexpr std::string_view actionSend = "android.intent.action.SEND";
inline constexpr std::string_view extraSubject = "android.intent.extra.SUBJECT";
inline constexpr std::string_view extraText = "android.intent.extra.TEXT";
}  // namespace intent

}  // namespace vx
