/*
 * Starts Android's share sheet with the store link or a text of its own, and opens a feedback mail
 * whose subject and body are already filled in.
 */
#include "services/share/share.h"

#include "platform/sdk/java_bridge.h"
#include "platform/sdk/link_opener.h"
#include "platform/sdk/provided.h"
#include "platform/storage/settings.h"

namespace vx {

void ShareApp::shareText() {
    JavaBridge& java = provided<JavaBridge>(world());
    const std::string text = body.empty() ? service<Settings>().links.store : body;
    // The intent is completed before startActivity receives it: the action and the plain text type
    // decide which apps are offered, and the extras carry the content.
    const JavaObject intent = java.construct(intent::javaClass);
    java.call(intent, "setAction", {java.staticField(intent::javaClass, "ACTION_SEND")});
    java.call(intent, "setType", {std::string("text/plain")});
    java.call(intent, "putExtra", {java.staticField(intent::javaClass, "EXTRA_SUBJECT"), subject});
    java.call(intent, "putExtra", {java.staticField(intent::javaClass, "EXTRA_TEXT"), text});
    java.call(java.activity(), "startActivity", {intent});
}

std::string SendMailClass::MyEscapeURL(std::string_view text) {
    static constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char c : text) {
        // The unsigned cast keeps bytes above 127 positive, so a UTF-8 é becomes %c3%a9. The
        // percent sign is in the reserved list too, which turns a literal one into %25 and keeps
        // it from being read as an escape.
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += "%20";
        } else if (byte < 32 || byte > 126 || reserved.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string SendMailClass::mailLink(std::string_view address) {
    const std::string body = "Please Enter your message here\n\n\n\n________\n\n\n\n________";
    // The subject becomes Vexmoor%3fFEEDBACK and each line break in the body %0a.
    return fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL("Vexmoor?FEEDBACK"), MyEscapeURL(body));
}

void SendMailClass::EmailUs() { service<LinkOpener>().open(mailLink(service<Settings>().feedbackAddress)); }

}  // namespace vx
