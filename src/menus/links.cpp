#include "menus/menus.h"
#include "root/game.h"

namespace chinup {
namespace {

struct Link {
    const char* className;
    PointerEvent event;
    const char* address;
};

// We have no site yet, so every address is a stand-in.
constexpr Link links[] = {
    {"Hintherebutton_909", Click, "https://example.org/chin-up/walkthrough"},
    {"MoreTWKButtonall_624", Press, "https://example.org/games"},
    {"Pleaseratethisapp_661", Release, "https://example.org/chin-up/rate"},
    {"facebookbuttonall_645", Click, "https://example.org/friends"},
    {"twitterbuttonall_648", Click, "https://example.org/news"},
    {"youtubebuttonall_651", Click, "https://example.org/videos"},
    {"reportabugbuttonall_658", Release, "https://example.org/contact"},
    {"buttonurlcopy2_4601", Click, "https://example.org/"},
};

}  // namespace

void addLinks(Game& game) {
    for (const Link& link : links) {
        const FaceButton button{link.event, "goThere"};
        const auto open = [address = link.address](const Cue& cue) {
            cue.game.services().host.openLink(address);
        };
        // The one that opens on the press itself never shows its pressed face.
        game.clip(link.className)
            .frame(1, button.arm(open, link.event == Press ? steps() : button.showPressed()));
    }
    game.clip("QualityButtonWalkthrough_910").frames({1, 2, 3}, stop).frame(3, sound("buttonpress"));
}

}  // namespace chinup
