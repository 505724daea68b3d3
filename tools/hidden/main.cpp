// Plays scripts and lists the press areas that the pictures of their own clips hide from the pointer: a
// child taps the middle of a stone and nothing answers, because the stone, drawn over the place that
// takes the tap, keeps the pointer for itself. What lies in front on purpose, a curtain or a lid, is a
// clip of its own and is not listed, nor is paint that lets the pointer through.
#include <cstdio>
#include <set>

#include "playtest/interpreter.h"
#include "runtime/display_list.h"
#include "runtime/instance.h"

using namespace chinup;

namespace {

/// A press area more hidden than this is listed.
constexpr double mostHidden = 0.25;
constexpr double step = 4;

bool listens(Clip clip) {
    for (; clip; clip = clip.parent())
        if (!clip.listenerNames().empty()) return true;
    return false;
}

std::string pathOf(Clip clip) {
    std::string path;
    for (; clip && clip.parent(); clip = clip.parent()) {
        const std::string step = clip.name().empty() ? "@" + clip.className() : clip.name();
        path = path.empty() ? step : step + "." + path;
    }
    return path;
}

class Inspector {
public:
    void look(Session& session) {
        ++ticks_;
        const DisplayList& list = session.game().player().displayList();
        const int screen = session.game().root().currentFrame();
        for (const DisplayList::Sprite& sprite : list.sprites) {
            const Node& node = *sprite.node;
            if (node.drawing || !node.hitArea || sprite.pointerThrough) continue;
            const Clip owner(sprite.owner->shared_from_this());
            if (owner.listenerNames().empty()) continue;
            const std::string key =
                std::to_string(screen) + " " + pathOf(owner) + " " + std::to_string(owner.currentFrame());
            if (!seen_.insert(key).second) continue;
            inspect(list, sprite, owner, key);
        }
    }

    int found() const { return found_; }

private:
    void inspect(const DisplayList& list, const DisplayList::Sprite& area, const Clip& owner,
                 const std::string& key) {
        const Box box = (area.transform * area.node->hitArea->bounds()).within(stageBox);
        int inside = 0, hidden = 0;
        Point example;
        for (double y = box.top + step / 2; y < box.bottom; y += step)
            for (double x = box.left + step / 2; x < box.right; x += step) {
                const Point p{x, y};
                if (!area.node->hitArea->contains(area.transform.inverse() * p)) continue;
                ++inside;
                const DisplayList::Sprite* top = list.spriteAt(p);
                if (!top) continue;
                const Clip over(top->owner->shared_from_this());
                // Only the picture of the thing whose face it is: what lies in front of it on purpose,
                // a curtain, a lid or the box an item waits in, is a clip of its own.
                if (top == &area || over != owner.parent() || !over.parent() || listens(over)) continue;
                if (++hidden == 1) example = p;
            }
        if (inside == 0 || hidden <= mostHidden * inside) return;
        ++found_;
        std::printf("%s: %.0f%% hidden on tick %ld, for instance at %.0f,%.0f\n", key.c_str(),
                    100.0 * hidden / inside, ticks_, example.x, example.y);
    }

    std::set<std::string> seen_;
    int found_ = 0;
    long ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw Failure("usage: hidden SCRIPT...");
    const auto library = openBuiltLibrary();
    int found = 0;
    for (const std::string& script : Words(argv + 1, argv + argc)) {
        Inspector inspector;
        Session session(*library,
                        [&](Session& session, Session::Moment moment, const std::function<void()>& work) {
                            work();
                            if (moment == Session::Moment::Tick && !session.travelling)
                                inspector.look(session);
                        });
        Interpreter(session).play(readScript(script));
        if (inspector.found()) std::printf("  in %s\n", script.c_str());
        found += inspector.found();
    }
    return found ? 2 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
