#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/foresight.h"

namespace chinup {

class Audio;
struct DisplayList;
struct Theatre;
struct Timeline;

inline constexpr int ticksPerSecond = 30;

struct ScriptedClass {
    std::string name;
    int lastFrame = 0;  ///< The last frame that a script names by number.
    std::set<std::string> labels = {};
};

/// The display: owns the tree of clips, moves it through time and routes the pointer to it.
class Player {
public:
    Player(std::shared_ptr<const Timeline> rootTimeline, const std::string& rootClass, Audio& audio);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Scripts for one frame run in the order added, whether they name it by number or by label. Add
    /// them all before start().
    void addScript(const std::string& className, const Frame& frame, std::function<void(const Clip&)> script);
    /// What each class that has scripts asks of its timelines.
    std::vector<ScriptedClass> scriptedClasses() const;

    /// Tests listen here for orders that can never work, such as a misspelt name or label.
    void onMistake(std::function<void(const std::string&)> report);
    void reportMistake(const std::string& what) const;

    /// Runs the scripts of the root's first frame.
    void start();
    void tick();
    Clip root() const { return Clip(root_); }
    DisplayList displayList() const;
    /// The drawings that may soon be shown, of this screen. The clips that would bring them are read
    /// from their documents while `mayRead()` allows.
    std::vector<Foreseen> foresee(const std::function<bool()>& mayRead);

    void addTickHandler(const std::string& name, std::function<void()> handler);
    void removeTickHandler(const std::string& name);
    std::vector<std::string> tickHandlerNames() const;

    /// In stage coordinates; it may lie outside the stage.
    void movePointer(Point position);
    void pressPointer();
    void releasePointer();
    /// The mouse left the window or the finger was lifted: it is over nothing until it moves again.
    void pointerLeft();
    Point pointer() const { return pointer_; }
    bool handCursor() const;

    /// Hears an event wherever it happens, after the clips under the pointer.
    void listen(PointerEvent event, const std::string& name, std::function<void()> listener);

private:
    using Chain = std::vector<std::shared_ptr<Instance>>;  ///< A clip and those around it, innermost first.
    struct TickHandler {
        std::string name;
        std::function<void()> call;
    };

    void updateHover();
    void bubble(PointerEvent event, Chain chain);

    std::unique_ptr<Theatre> theatre_;
    std::shared_ptr<Instance> root_;
    std::shared_ptr<Instance> display_;  ///< Never shown; it only holds the display's listeners.
    std::vector<std::shared_ptr<TickHandler>> tickHandlers_;
    Point pointer_;
    bool pointerPresent_ = false;
    Chain hovered_;
    Chain pressed_;
    Foresight foresight_;
    int foreseenScreen_ = 0;
};

}  // namespace chinup
