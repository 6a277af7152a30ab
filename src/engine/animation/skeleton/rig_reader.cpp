// Rig files are written in the art's own terms, y down and angles clockwise; a `Rig` is in the engine's.

#include "base/text.h"
#include "base/xml.h"
#include "engine/animation/skeleton/rig.h"

namespace {

using Source = Delegate<std::string(const std::string&)>;

/// "angle", "x y", "x y angle", "x y angle scale" or "x y angle width height". What is left out stays.
void Place(const XmlElement& element, const std::string& attribute, BonePose& bone) {
    // The signs of y and of the angle are flipped on the way into the engine's terms. "1 2 30 2"
    // gives position (1, -2), angle -30 and scale (2, 2), as the last number serves for both axes;
    // a fifth number would set the height apart.
    const auto numbers = element.Get<std::vector<float>>(attribute);
    if (numbers.empty() || numbers.size() > 5) element.Fail(attribute + " takes one to five numbers");
    if (numbers.size() == 1) bone.angle = -numbers[0];
    if (numbers.size() >= 2) bone.position = {numbers[0], -numbers[1]};
    if (numbers.size() >= 3) bone.angle = -numbers[2];
    if (numbers.size() >= 4) bone.scale = {numbers[3], numbers.back()};
}

// Works on a copy, in which the element's attributes replace parts of the same name. The element's
// own name becomes a part too.
Rig::Parts WithParts(Rig::Parts parts, const XmlElement& element) {
    for (const auto& [name, value] : element.attributes) parts[name] = value;
    return parts;
}

// Builds one rig in document order, so limbs, slots and clips can refer only to what was read
// before them. Good for a single Read, which moves the rig out.
class RigReader {
public:
    explicit RigReader(Source source) : m_Source(std::move(source)) {}

    Rig Read(const std::string& name) {
        // Only the file asked for sets the scale; that of an included file is ignored.
        m_Rig.scale = ReadFile(name).Get("scale", 1.0f);
        return std::move(m_Rig);
    }

private:
    XmlElement ReadFile(const std::string& name) {
        XmlElement root = XmlElement::Parse(m_Source(name), name + ".xml");
        for (const XmlElement& element : root.children) ReadElement(element);
        return root;
    }

    void ReadElement(const XmlElement& element) {
        if (element.tag == "Include")
            ReadFile(element.Get("name"));
        else if (element.tag == "Bone")
            ReadBone(element, -1);
        else if (element.tag == "Limb")
            ReadLimb(element);
        else if (element.tag == "Slot")
            ReadSlot(element);
        else if (element.tag == "Pose")
            ReadPose(element);
        else if (element.tag == "Clip")
            ReadClip(element);
        else if (element.tag == "Parts")
            m_Parts = WithParts(m_Parts, element);
        else if (element.tag == "Figure")
            ReadFigure(element);
        else
            element.Fail("a rig has no " + element.tag);
    }

    void ReadBone(const XmlElement& element, int parent) {
        // Each key holds a full copy of the pose, with one entry for each bone known at the time.
        // A later bone would have no entry in it.
        if (!m_Rig.clips.empty()) element.Fail("bones come before clips");
        // A bone is numbered before its children are read, which gives parents the lower index
        // that Rig::Solve relies on. The setup pose grows in step, so one index serves both lists.
        const int index = int(m_Rig.bones.size());
        m_Rig.bones.push_back({element.Get("name"), parent});
        m_Rig.setup.bones.emplace_back();
        if (element.Find("at")) Place(element, "at", m_Rig.setup.bones.back());
        for (const XmlElement& child : element.children) ReadBone(child, index);
    }

    void ReadLimb(const XmlElement& element) {
        m_Rig.limbs.push_back({BoneOf(element, "upper"), BoneOf(element, "lower"), BoneOf(element, "end"),
                               element.Get<float>("length"), element.Get<float>("bend")});
    }

    void ReadSlot(const XmlElement& element) {
        if (!m_Rig.clips.empty()) element.Fail("slots come before clips");
        m_Rig.slots.push_back({element.Get<std::string>("name", ""), BoneOf(element, "bone")});
        // One picture is added for each slot, in the same order. A slot without a sprite gets the
        // empty picture, which shows nothing.
        m_Rig.setup.pictures.push_back(PictureIndex(element.Get<std::string>("sprite", "")));
    }

    // Takes a copy so that the name can be removed, as Apply would look for a bone or slot called
    // "name". The rest is kept unread, and its bones and slots are checked only when a key uses
    // the pose.
    void ReadPose(XmlElement element) {
        const std::string name = element.Take("name");
        m_Poses[name] = std::move(element);
    }

    void ReadClip(const XmlElement& element) {
        auto clip = std::make_shared<Clip>();
        const KeyEase ease = element.Get("ease", KeyEase::Smooth);
        // Carried from key to key: a key states only what changes, and the rest stays as the key
        // before left it.
        Pose pose = m_Rig.setup;
        for (XmlElement key : element.children) {
            const float time = key.Get<float>("t");
            // Times must rise strictly, since Clip::Sample divides by the gap between two keys.
            if (clip->keys.empty() ? time != 0 : time <= clip->length()) key.Fail("the times must rise from 0");
            const KeyEase keyEase = key.Get("ease", ease);
            if (key.Find("event")) clip->events.push_back({time, key.Get("event")});
            // These belong to the key itself and must be gone before Apply, which treats what
            // remains as poses, bones and slots.
            for (const char* own : {"t", "ease", "event"}) key.Take(own);
            Apply(key, pose);
            clip->keys.push_back({time, keyEase, pose});
        }

        const float length = element.Get<float>("length");
        if (clip->keys.empty() || length <= 0 || length < clip->length()) element.Fail("the keys must fit the length");
        // Closes the loop: with keys at 0 and 0.3 and a length of 0.5, a copy of the first pose is
        // added at 0.5. A last key that falls on the length is left as the end.
        if (length > clip->length()) clip->keys.push_back({length, clip->keys[0].ease, clip->keys[0].pose});
        // A clip may have several names, which then share one object.
        for (const std::string& name : Words(element.Get("name"))) {
            if (!m_Rig.clips.emplace(name, clip).second) element.Fail("there is already a clip " + name);
        }
    }

    void ReadFigure(const XmlElement& element) {
        // Parts are layered: those read so far, then the figure's, then each skin's, with the
        // later layer winning. Parts that come after a figure in the file do not reach it.
        const Rig::Parts parts = WithParts(m_Parts, element);
        std::vector<Rig::Skin>& skins = m_Rig.figures[element.Get("name")];
        for (const XmlElement& skin : element.children) skins.push_back({skin.Get("name"), WithParts(parts, skin)});
        // Skeleton wears the first skin without checking, so the list must not stay empty.
        if (skins.empty()) skins.push_back({"default", parts});
    }

    /// Each attribute in turn names poses to take, a bone to place or a slot to fill.
    void Apply(const XmlElement& element, Pose& pose) {
        for (const auto& [name, value] : element.attributes) {
            const auto slot = std::ranges::find(m_Rig.slots, name, &Rig::Slot::name);
            // Tested first, so "pose" always means named poses here. A bone likewise comes before
            // a slot of the same name.
            if (name == "pose") {
                for (const std::string& named : Words(value)) {
                    if (!m_Poses.contains(named)) element.Fail("there is no pose " + named);
                    Apply(m_Poses[named], pose);
                }
            } else if (const int bone = m_Rig.FindBone(name); bone >= 0) {
                Place(element, name, pose.bones[bone]);
            } else if (slot != m_Rig.slots.end()) {
                pose.pictures[slot - m_Rig.slots.begin()] = PictureIndex(value);
            } else {
                element.Fail("there is no bone or slot " + name);
            }
        }
    }

    int BoneOf(const XmlElement& element, std::string_view attribute) const {
        const int bone = m_Rig.FindBone(element.Get(attribute));
        if (bone < 0) element.Fail("there is no bone " + element.Get(attribute));
        return bone;
    }

    // Gives equal pictures one index. The list only grows, so indices already stored in poses stay
    // valid.
    int PictureIndex(const std::string& picture) {
        const size_t index = std::ranges::find(m_Rig.pictures, picture) - m_Rig.pictures.begin();
        if (index == m_Rig.pictures.size()) m_Rig.pictures.push_back(picture);
        return int(index);
    }

    Source m_Source;
    Rig m_Rig;
    Rig::Parts m_Parts;
    std::map<std::string, XmlElement> m_Poses;
};

} // namespace

Rig Rig::Read(const std::string& name, const Source& source) {
    return RigReader(source).Read(name);
}
