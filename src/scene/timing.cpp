/*
 * Reads the attributes that count in frames: labels, stops, jumps, sounds, clocks and motion keys.
 * They all go through Frames::read, which turns a label or a number into a frame from 1 to the
 * count, so readFrames has to come first and fill in the labels. A clock has Frames of its own,
 * and keys inside it are measured against those. Mistakes are thrown as BadValue, quoting the
 * offending text where that helps.
 */
#include "scene/timing.h"

#include <cmath>

#include "scene/shapes.h"
#include "scene/text.h"

namespace chinup {
namespace {

const std::map<std::string, Motion::Property> properties{
    {"x", Motion::X},           {"y", Motion::Y},
    {"rotate", Motion::Rotate}, {"skew", Motion::Skew},
    {"scale", Motion::Scale},   {"sx", Motion::ScaleX},
    {"sy", Motion::ScaleY},     {"opacity", Motion::Opacity},
    {"along", Motion::Along}};

const std::map<std::string, Easing> easings{
    {"smooth", Easing::Smooth}, {"linear", Easing::Linear}, {"in", Easing::In},
    {"out", Easing::Out},       {"back", Easing::Back},     {"windup", Easing::Windup},
    {"bounce", Easing::Bounce}, {"spring", Easing::Spring}, {"hold", Easing::Hold}};

// Rounds to the nearest whole number, halves away from zero, so 2.5 becomes 3. toNumber's limit of
// a million keeps the result within an int.
int toWhole(const std::string& text) { return static_cast<int>(std::lround(toNumber(text))); }

int toLength(const std::string& text) {
    const int length = toWhole(text);
    if (length < 1) throw BadValue("a timeline needs at least one frame");
    return length;
}

// In `12 x 30 y -5 out`, frame 12 gets an x of 30 and a y of -5, both eased by `out`. The text
// must hold at least one word, which readMotion ensures because split drops blank pieces.
void readKey(const std::string& text, const Frames& frames, Motion& motion) {
    std::vector<std::string> parts = words(text);
    Key key{.frame = frames.read(parts[0], true)};
    if (easings.contains(parts.back())) {
        key.easing = easings.at(parts.back());
        parts.pop_back();
    }
    if (parts.size() < 3) throw BadValue("the key " + inQuotes(text) + " gives no value");
    for (size_t i = 1; i < parts.size(); i += 2) {
        // Names and values come in pairs, so a name in last place has no value and is refused too.
        if (!properties.contains(parts[i]) || i + 1 == parts.size())
            throw BadValue("unknown word " + inQuotes(parts[i]) + " in the key " + inQuotes(text));
        std::vector<Key>& keys = motion.keys[properties.at(parts[i])];
        // Order is checked for each property by itself: a y key may come before the last x key.
        // Two keys on the same frame are allowed.
        if (!keys.empty() && keys.back().frame > key.frame)
            throw BadValue("the key " + inQuotes(text) + " is out of order");
        key.value = toNumber(parts[i + 1]);
        keys.push_back(key);
    }
}

}  // namespace

int Frames::read(const std::string& word, bool forKey) const {
    // Labels are tried first, so a label made of digits wins over the frame of that number.
    if (labels->contains(word)) return labels->at(word);
    // Only plain decimal notation gets through; `1e2` is reported as an unknown label.
    if (word.find_first_not_of("-.0123456789") != std::string::npos)
        throw BadValue("unknown label " + inQuotes(word));
    const int frame = toWhole(word);
    if (frame < 1 || frame > count + (forKey ? 1 : 0))
        throw BadValue("frame " + word + " is outside the " + (ofClock ? "clock" : "timeline") + " of " +
                       std::to_string(count));
    return frame;
}

FrameSet Frames::readSet(const std::string& text) const {
    if (text == "all") return FrameSet::all();
    std::vector<FrameSet::Span> spans;
    for (const std::string& word : words(text)) {
        const size_t dash = word.find('-');
        const int first = read(word.substr(0, dash));
        // In a clip of 100 frames, `70` gives 70 to 70, `1-64` gives 1 to 64 and `80-` gives 80 to
        // 100. The first dash always splits the word, so a label with a dash in it cannot be named
        // here.
        const int last = dash == std::string::npos ? first
                         : word.ends_with('-')     ? count
                                                   : read(word.substr(dash + 1));
        if (last < first) throw BadValue("the span " + inQuotes(word) + " runs backwards");
        spans.push_back({first, last});
    }
    return FrameSet(std::move(spans));
}

Frames readFrames(const Element& clip) {
    Frames frames{.count = clip.has("t:frames") ? toLength(clip.get("t:frames")) : 1};
    int frame = 0;
    for (const std::string& word : words(clip.get("t:labels"))) {
        const size_t equals = word.find('=');
        // A label without a number takes the frame after the label before it: `a b=10 c` puts a on
        // 1, b on 10 and c on 11. As read() knows the labels so far, `d=b` works as well.
        frame =
            frames.read(equals == std::string::npos ? std::to_string(frame + 1) : word.substr(equals + 1));
        if (!frames.labels->emplace(word.substr(0, equals), frame).second)
            throw BadValue("the label " + inQuotes(word) + " is given twice");
    }
    return frames;
}

void readActions(const Element& clip, const Frames& frames, Timeline& timeline) {
    timeline.stops = frames.readSet(clip.get("t:stop"));
    for (const std::string& jump : words(clip.get("t:goto"))) {
        const std::vector<std::string> ends = split(jump, ">");
        if (ends.size() != 2) throw BadValue("expected from>to, found " + inQuotes(jump));
        // Either end may be a label. A second jump from the same frame replaces the first.
        timeline.jumps[frames.read(ends[0])] = frames.read(ends[1]);
    }
    for (const std::string& cue : split(clip.get("t:sounds"), ";")) {
        const std::vector<std::string> parts = words(cue);
        if (parts.size() != 2) throw BadValue("expected a frame and a sound, found " + inQuotes(cue));
        timeline.sounds.emplace(frames.read(parts[0]), parts[1]);
    }
}

std::optional<Clock> readClock(const Element& element) {
    const bool loops = element.has("t:loop");
    if (!loops && !element.has("t:once")) {
        if (element.has("t:follow")) throw BadValue("t:follow needs a t:loop or t:once");
        return std::nullopt;
    }
    if (loops && element.has("t:once")) throw BadValue("t:loop and t:once exclude each other");
    const std::string& text = element.get(loops ? "t:loop" : "t:once");
    const size_t plus = text.find('+');
    // `48+12` is a clock of 48 frames with a head start of 12; without a plus the head start is 0.
    const int headStart = plus == std::string::npos ? 0 : toWhole(text.substr(plus + 1));
    if (headStart < 0) throw BadValue("a clock cannot start before its first frame");
    return Clock{.length = toLength(text.substr(0, plus)),
                 .headStart = headStart,
                 .loops = loops,
                 .follows = element.get("t:follow")};
}

std::unique_ptr<Motion> readMotion(const Element& element, const Frames& frames) {
    if (!element.has("t:keys")) return nullptr;
    auto motion = std::make_unique<Motion>();
    for (const std::string& key : split(element.get("t:keys"), ";")) readKey(key, frames, *motion);
    if (element.has("t:pivot")) {
        const std::vector<double> pivot = toNumbers(element.get("t:pivot"));
        if (pivot.size() != 2) throw BadValue("a pivot is two numbers");
        motion->pivot = {pivot[0], pivot[1]};
    }
    motion->track = readPath(element.get("t:path"));
    // The keys must have been read by now. A track without `along` keys would go unused, and
    // `along` keys without a track would have nothing to follow, so both are there or neither is.
    if (motion->track.contours.empty() != motion->keys[Motion::Along].empty())
        throw BadValue("t:path and the key value \"along\" go together");
    if (element.has("t:heading")) motion->heading = element.number("t:heading", 0);
    return motion;
}

}  // namespace chinup
