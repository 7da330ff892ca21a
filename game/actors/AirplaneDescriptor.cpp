/*
 * Reads one airplane type from its XML element into an AirplaneDescriptor. First come the
 * element's own attributes: name, patience, passenger counts, points per service, service times
 * and energy fall times. Then each child element goes by tag name to a reader built from the small
 * helpers below. Per-perspective children are lists of "Perspective" entries keyed by "Id", and
 * each entry writes into that perspective's slot of a member array. Bad data is refused by
 * throwing Nimbo::Exception, with kCorrupted or a message naming the element.
 */
#include "game/actors/AirplaneDescriptor.h"
#include "engine/core/Exception.h"
#include "game/actors/DescriptorTable.h"

namespace {

namespace R = DescriptorReading;

// The generic message: used for the energy fall times, and passed to Read_Children for failures it
// finds itself.
constexpr std::string_view kCorrupted = "AirplaneDescriptor table corrupted";

// The lambda holds `out` by reference, so the target must outlive the reader; the descriptor's
// members do for the whole of Read.
R::ChildReader Resource(std::string& out)
{
    return R::Leaf([&out](const XMLParserASCII& p) { R::Read(p, "Resource", out); });
}

// A list of one "Perspective" per perspective, read by `read`.
R::ChildReader Per_Perspective(std::string_view error, std::function<void(const XMLParserASCII&, int)> read,
                               std::function<void(const XMLParserASCII&)> read_attributes = nullptr)
{
    // `error` is the message for bad entries. `read_attributes`, when given, reads the list
    // element's own attributes, such as Eyes' Movement or Rail's AlwaysDown, rather than those of
    // each entry.
    return R::Indexed("Perspective", "Id", AirplaneDescriptor::kPerspectives, error, std::move(read),
                      std::move(read_attributes));
}

R::ChildReader Face_Parts(std::string_view error, std::array<AirplaneDescriptor::FacePart, AirplaneDescriptor::kPerspectives>& parts,
                          std::function<void(const XMLParserASCII&)> read_attributes = nullptr)
{
    return Per_Perspective(
        error,
        [&parts](const XMLParserASCII& p, int id) {
            // The entry's Id selects which perspective's part is filled; the unnamed Read overload
            // fills the offset from the entry.
            AirplaneDescriptor::FacePart& part = parts[static_cast<size_t>(id)];
            R::Read(p, part.offset);
            R::Read(p, "Visible", part.visible);
        },
        std::move(read_attributes));
}

R::ChildReader Gears(std::string_view error, std::array<AirplaneDescriptor::Gear, AirplaneDescriptor::kPerspectives>& gears,
                     std::function<void(const XMLParserASCII&)> read_attributes = nullptr)
{
    return Per_Perspective(
        error,
        [&gears](const XMLParserASCII& p, int id) {
            // Rail and Pantoons share this reader, so wheels and floats carry the same resource,
            // remark and offset fields.
            AirplaneDescriptor::Gear& gear = gears[static_cast<size_t>(id)];
            R::Read(p, "Resource", gear.resource);
            R::Read(p, "ResourceRemark", gear.resource_remark);
            R::Read(p, gear.offset);
        },
        std::move(read_attributes));
}

// Eyebrows and eyelashes share this layout: lx/ly for the left item, rx/ry for the right.
void Read_Brow_Pair(const XMLParserASCII& p, Vector2f& left, Vector2f& right)
{
    R::Read(p, "lx", left.x);
    R::Read(p, "ly", left.y);
    R::Read(p, "rx", right.x);
    R::Read(p, "ry", right.y);
}

} // namespace

void AirplaneDescriptor::Read(XMLParserASCII& parser)
{
    Read_Attributes(parser);
    // The gear of a type that does not say otherwise never retracts.
    mRailAlwaysDown = true;
    // The children are read after the default above, so an AlwaysDown attribute on the Rail list
    // can still replace it.
    R::Read_Children(
        parser,
        {
            {"Shadow", Resource(mShadowResource)},
            {"Body", R::Leaf([this](const XMLParserASCII& p) { Read_Body(p); })},
            {"Remark", Resource(mRemarkResource)},
            {"OpenedEyes", Resource(mOpenedEyesResource)},
            {"ClosedEyes", Resource(mClosedEyesResource)},
            {"Mouth", Face_Parts("AirplaneDescriptor table corrupted when reading Mouth", mMouth)},
            {"Eyes", Face_Parts("AirplaneDescriptor table corrupted when reading Eye", mEyes,
                                [this](const XMLParserASCII& p) { R::Read(p, "Movement", mEyesMovement); })},
            {"Rail", Gears("AirplaneDescriptor table corrupted when reading Rail", mRail,
                           [this](const XMLParserASCII& p) { R::Read(p, "AlwaysDown", mRailAlwaysDown); })},
            {"Pantoons", Gears("AirplaneDescriptor table corrupted when reading Pantoon", mPantoons)},
            {"Propellers", Per_Perspective("AirplaneDescriptor table corrupted when reading Propellers",
                                           [this](const XMLParserASCII& p, int id) { Read_Propeller(p, id); })},
            {"Sounds", R::Leaf([this](const XMLParserASCII& p) { Read_Sounds(p); })},
            {"Eyebrows", Per_Perspective(
                             "AirplaneDescriptor table corrupted when reading Eyebrows",
                             [this](const XMLParserASCII& p, int id) {
                                 // Flip is read per perspective. DrawEyeBrowsFirstWhenTurnedBack
                                 // is read once, from the list element.
                                 Eyebrows& brows = mEyebrows[static_cast<size_t>(id)];
                                 Read_Brow_Pair(p, brows.left, brows.right);
                                 R::Read(p, "Flip", brows.flip);
                             },
                             [this](const XMLParserASCII& p) {
                                 R::Read(p, "DrawEyeBrowsFirstWhenTurnedBack", mDrawEyebrowsFirstWhenTurnedBack);
                             })},
            {"Eyelashes", Per_Perspective("AirplaneDescriptor table corrupted when reading Eyeslashes",
                                          [this](const XMLParserASCII& p, int id) {
                                              Eyelashes& lashes = mEyelashes[static_cast<size_t>(id)];
                                              Read_Brow_Pair(p, lashes.left, lashes.right);
                                          })},
        },
        kCorrupted);
}

// The energy fall times are read last and are the only values checked here, so when they are bad
// the exception comes after the other attributes are already stored.
void AirplaneDescriptor::Read_Attributes(const XMLParserASCII& parser)
{
    R::Read(parser, "InfoImage", mInfoImage);
    R::Read(parser, "Name", mName);
    R::Read(parser, "Description", mDescription);
    R::Read(parser, "Patience", mPatience);
    R::Read(parser, "LoadingSpeed", mLoadingSpeed);
    R::Read(parser, "Passengers", mPassengers);
    R::Read(parser, "GatePoints", mGatePoints);
    R::Read(parser, "HangarPoints", mHangarPoints);
    R::Read(parser, "GasStationPoints", mGasStationPoints);
    R::Read(parser, "LuggagePoints", mLuggagePoints);
    R::Read(parser, "WashingPoints", mWashingPoints);
    R::Read(parser, "RunwayPoints", mRunwayPoints);
    R::Read(parser, "LeavingPoints", mLeavingPoints);
    R::Read(parser, "LoadingTime", mLoadingTime);
    R::Read(parser, "ServicingTime", mServicingTime);
    R::Read(parser, "LuggageLoadingTime", mLuggageLoadingTime);
    R::Read(parser, "FuelingTime", mFuelingTime);
    Read_Energy_Fall_Times(parser);
}

void AirplaneDescriptor::Read_Energy_Fall_Times(const XMLParserASCII& parser)
{
    // The record keeps rates, so a fall time of 0 (or none at all) would be
    // a division by zero: an airplane that never or instantly runs out.
    float male = 0.0f;
    // A missing attribute throws. So do zero, negative values and NaN, because any comparison with
    // NaN is false.
    if (!parser.QueryFloatAttribute("MaleEnergyFallTime", male) || !(male > 0.0f))
        throw Nimbo::Exception(std::string(kCorrupted));
    // The female fall time defaults to the male's. When it is given, it must also be positive.
    float female = male;
    if (parser.QueryFloatAttribute("FemaleEnergyFallTime", female) && !(female > 0.0f))
        throw Nimbo::Exception(std::string(kCorrupted));
    // Example: a MaleEnergyFallTime of 40 gives a rate of 0.025. With no FemaleEnergyFallTime, the
    // female rate is the same 0.025.
    mMaleEnergyFallRate = 1.0f / male;
    mFemaleEnergyFallRate = 1.0f / female;
}

// Reads the Body element's attributes: the front, colour and dirt sprites and two vertical
// offsets.
void AirplaneDescriptor::Read_Body(const XMLParserASCII& parser)
{
    R::Read(parser, "FrontResource", mFrontResource);
    R::Read(parser, "ColorResource", mColorResource);
    R::Read(parser, "DirtResource", mDirtResource);
    R::Read(parser, "DespY", mDespY);
    R::Read(parser, "EnergyVarYDesp", mEnergyVarYDesp);
}

// Reads a voice pitch for each sex, a talk sound for each of the four moods, and the sounds for
// the flight and service events.
void AirplaneDescriptor::Read_Sounds(const XMLParserASCII& parser)
{
    R::Read(parser, "MalePitch", mSounds.male_pitch);
    R::Read(parser, "FemalePitch", mSounds.female_pitch);
    R::Read(parser, "TalkHappy", mSounds.talk_happy);
    R::Read(parser, "TalkNormal", mSounds.talk_normal);
    R::Read(parser, "TalkUpset", mSounds.talk_upset);
    R::Read(parser, "TalkMad", mSounds.talk_mad);
    R::Read(parser, "In", mSounds.in);
    R::Read(parser, "Out", mSounds.out);
    R::Read(parser, "Cannot", mSounds.cannot);
    R::Read(parser, "Landing", mSounds.landing);
    R::Read(parser, "GoingOut", mSounds.going_out);
    R::Read(parser, "Launching", mSounds.launching);
    R::Read(parser, "TouchingLand", mSounds.touching_land);
    R::Read(parser, "Loading", mSounds.loading);
    R::Read(parser, "Unloading", mSounds.unloading);
    R::Read(parser, "Whistle1", mSounds.whistle1);
    R::Read(parser, "Whistle2", mSounds.whistle2);
}

void AirplaneDescriptor::Read_Propeller(const XMLParserASCII& parser, int perspective)
{
    // Number selects the slot within this perspective. Only 0 to kPropellersPerPerspective - 1 is
    // accepted; anything else throws before the array is touched.
    const int number = parser.GetAttributeAsInt("Number");
    if (number < 0 || number >= kPropellersPerPerspective)
        throw Nimbo::Exception("AirplaneDescriptor table corrupted when reading Propellers");
    Propeller& propeller = mPropellers[static_cast<size_t>(perspective)][static_cast<size_t>(number)];
    // Only slots named by an entry are marked used here, and each entry fills the offset, type and
    // back flag of its own slot.
    propeller.used = true;
    R::Read(parser, propeller.offset);
    R::Read(parser, "Type", propeller.type);
    R::Read(parser, "Back", propeller.back);
}
