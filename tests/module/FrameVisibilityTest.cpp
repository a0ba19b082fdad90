// Showing and hiding an annotation view's frame from the view-properties
// dialog, kept on the view as the short property "FrameTPSVisu".
#include "FaultSweep.h"
#include "KEVTest.h"
#include "QORIDrwViewEditProperties.h"
#include "QORIProperty.h"
#include "QORPropertyModel.h"
#include "QORStandInEffects.h"

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kevtest;
using Lines = std::vector<std::string>;

// The expected effect lines below spell this name out again, so a change here must be made there
// too.
constexpr const char kFrame[] = "FrameTPSVisu";

// Building the handle queries the view for the interface, and the result can be null. The sweeps
// call this inside Measure so that the query is faulted as well.
QORIDrwViewEditProperties_var PropertiesOf(QORBaseUnknown* object) {
  return QORIDrwViewEditProperties_var(object);
}

// This looks straight into the model, past the interface under test. It uses find because
// operator[] would insert the missing entry and spoil the checks for absence.
std::optional<CORBAAny> StoredFrame(QORModelObject* view) {
  const auto& values = view->Data<QORPropertyModel>().values;
  const auto it = values.find(kFrame);
  return it == values.end() ? std::nullopt : std::optional<CORBAAny>(it->second);
}

// What the view holds before the dialog comes.
struct StoredCase {
  const char* title;
  // An empty optional means that the view has no such property, which differs from holding a zero:
  // absent reads as visible, short 0 as hidden.
  std::optional<CORBAAny> stored;
  unsigned char reads;  // visible as the dialog reads it
};

// The sweeps pick the row at index 2, ShortZero, by position, so reordering the rows would change
// what they cover. ShortTwo reads as hidden although it is not zero, because only the exact value
// 1 counts as shown.
const StoredCase kStored[] = {
    {"Absent", std::nullopt, 1},          {"ShortOne", CORBAAny(short{1}), 1},
    {"ShortZero", CORBAAny(short{0}), 0}, {"ShortTwo", CORBAAny(short{2}), 0},
    {"IntOne", CORBAAny(1), 0},  // not a short: cannot be taken out as one
    {"TextOne", CORBAAny("1"), 0},
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.title; }

ModelRef ViewHolding(const StoredCase& c) {
  ModelRef view = Make("QORTPSView", "view");
  if (c.stored) view->Data<QORPropertyModel>().values[kFrame] = *c.stored;
  return view;
}

class FrameRead : public KEVTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(FrameRead, ShownOnlyWhenAbsentOrExactlyTheShortOne) {
  ModelRef view = ViewHolding(GetParam());
  // Neither start value is an expected answer, so a getter that returned S_OK without filling its
  // outputs would be caught.
  unsigned char visible = 7, available = 0;
  EXPECT_EQ(PropertiesOf(view)->GetFrameVisibility(visible, available), S_OK);
  EXPECT_EQ(visible, GetParam().reads);
  EXPECT_EQ(available, 1);
  // Reading never makes the property.
  EXPECT_EQ(StoredFrame(view).has_value(), GetParam().stored.has_value());
  EXPECT_TRUE(ReportKinds().empty());
  EXPECT_TRUE(QORStandIn::Effects().empty());
}

INSTANTIATE_TEST_SUITE_P(, FrameRead, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.title); });

// Requests of the dialog: hide, show, and a true that is not 1.
const unsigned char kRequests[] = {0, 1, 2};

class FrameWrite : public KEVTest,
                   public ::testing::WithParamInterface<std::tuple<StoredCase, unsigned char>> {};

// The request is compared byte for byte with what is read, so 2 always
// differs and is stored as the short 1; what is stored is 1 or 0, nothing else.
TEST_P(FrameWrite, StoresTheShortOnlyWhenTheRequestDiffers) {
  const auto& [c, requested] = GetParam();
  ModelRef view = ViewHolding(c);
  // ShortTwo reads as 0, so request 0 returns S_FALSE and the short 2 stays. An absent property
  // reads as 1, so request 1 does not create it. Request 2 on ShortOne differs from 1, so short 1
  // is written over an equal value and S_OK is returned.
  const bool differs = requested != c.reads;
  EXPECT_EQ(PropertiesOf(view)->SetFrameVisibility(requested), differs ? S_OK : S_FALSE);
  const short written = requested ? 1 : 0;
  // Without a write the stored value must keep its type too: IntOne with request 0 still holds the
  // int 1, while request 1 replaces it with a short.
  EXPECT_EQ(StoredFrame(view), differs ? std::optional<CORBAAny>(CORBAAny(written)) : c.stored);
  const Lines effects =
      differs ? Lines{"view: property FrameTPSVisu = short " + std::to_string(written)} : Lines{};
  EXPECT_EQ(QORStandIn::EffectLines(), effects);
  EXPECT_TRUE(ReportKinds().empty());
}

// Six stored states combined with three requests give eighteen tests.
INSTANTIATE_TEST_SUITE_P(, FrameWrite,
                         ::testing::Combine(::testing::ValuesIn(kStored),
                                            ::testing::ValuesIn(kRequests)),
                         [](const auto& info) {
                           // The request is promoted to int by std::to_string, so the name ends in
                           // a digit, as in "ShortTwo_Request0", and not in a raw character.
                           return std::string(std::get<0>(info.param).title) + "_Request" +
                                  std::to_string(std::get<1>(info.param));
                         });

class Frame : public KEVTest {};

TEST_F(Frame, AHiddenFrameReadsHiddenAndShowsAgain) {
  ModelRef view = Make("QORTPSView", "view");
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  // Visible starts at 1, so reading 0 after the first write proves that the getter set it.
  unsigned char visible = 1, available = 0;
  ASSERT_EQ(properties->SetFrameVisibility(0), S_OK);
  EXPECT_EQ(properties->GetFrameVisibility(visible, available), S_OK);
  EXPECT_FALSE(visible);
  ASSERT_EQ(properties->SetFrameVisibility(1), S_OK);
  EXPECT_EQ(properties->GetFrameVisibility(visible, available), S_OK);
  EXPECT_TRUE(visible);
  // Both writes are listed in order, and the reads between them add no effect.
  EXPECT_EQ(QORStandIn::EffectLines(), (Lines{"view: property FrameTPSVisu = short 0",
                                              "view: property FrameTPSVisu = short 1"}));
}

TEST_F(Frame, WithoutPropertiesNothingIsReadOrWritten) {
  ModelRef view = Make("QORTPSView", "view");
  // With a hidden frame stored, request 1 would be a real change, so the unchanged value at the
  // end shows that the write was stopped.
  view->Data<QORPropertyModel>().values[kFrame] = CORBAAny(short{0});
  // Only the property interface is withheld; the dialog's own interface can still be obtained, so
  // the failure arises inside its methods.
  view->Withhold(IID_QORIProperty);
  QORIDrwViewEditProperties_var properties = PropertiesOf(view);
  unsigned char visible = 7, available = 7;
  EXPECT_EQ(properties->GetFrameVisibility(visible, available), E_UNEXPECTED);
  // A failed read leaves both outputs as the caller set them.
  EXPECT_EQ(visible, 7);
  EXPECT_EQ(available, 7);
  EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler"}));
  // Clearing the logs here makes the next check count only the reports of the write.
  QORStandIn::ClearLogs();
  // The failed read is reported a second time by the write that needed it.
  EXPECT_EQ(properties->SetFrameVisibility(1), E_UNEXPECTED);
  EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler", "BOOL IS FALSE|"}));
  for (const Report& r : Reports())
    EXPECT_EQ(r.file, SourceFileOf("QORETPSViewViewEditProperties"));
  EXPECT_EQ(StoredFrame(view), std::optional<CORBAAny>(CORBAAny(short{0})));
  EXPECT_TRUE(QORStandIn::Effects().empty());
}

// ---- Fault injection --------------------------------------------------------

TEST_F(Frame, SweepReading) {
  const auto calls = RunFaultSweep([](SweepRun& run) {
    ModelRef view = ViewHolding(kStored[2]);  // hidden: every call of the read is made
    unsigned char visible = 7, available = 7;
    const HRESULT hr = run.Measure([&] {
      QORIDrwViewEditProperties_var properties = PropertiesOf(view);
      // A fault while the interface is being obtained can leave the handle null. E_NOINTERFACE
      // keeps that outcome apart from the E_UNEXPECTED of a failed read, which is checked below.
      return properties ? properties->GetFrameVisibility(visible, available) : E_NOINTERFACE;
    });
    if (run.Unfaulted()) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(visible, 0);
    }
    if (hr == E_UNEXPECTED) {
      EXPECT_EQ(ReportKinds(), (Lines{"ON POINTER |NULL handler"}));
      EXPECT_EQ(visible, 7);
      EXPECT_EQ(available, 7);
    }
  });
  EXPECT_EQ(calls, (Lines{"QueryInterface(QORIDrwViewEditProperties)", "ToCreateBOA",
                          "QORBaseUnknown::operator new", "QueryInterface(QORIProperty)",
                          "QORIProperty::HasProperty", "QORIProperty::GetPropertyValue"}));
}

TEST_F(Frame, SweepWriting) {
  const auto calls = RunFaultSweep(
      [](SweepRun& run) {
        // A hidden frame with request 1 differs, so the unfaulted run goes on to SetPropertyValue;
        // an equal request would end after the read.
        ModelRef view = ViewHolding(kStored[2]);
        const HRESULT hr = run.Measure([&] {
          QORIDrwViewEditProperties_var properties = PropertiesOf(view);
          return properties ? properties->SetFrameVisibility(1) : E_NOINTERFACE;
        });
        if (run.Unfaulted()) {
          EXPECT_EQ(hr, S_OK);
        }
        // S_OK exactly when the property was written, and every failure reported.
        EXPECT_EQ(hr == S_OK, !QORStandIn::Effects().empty()) << std::hex << hr;
        // E_NOINTERFACE is left out because it comes from the lambda itself when there is no
        // handle, before the method could report anything.
        if (FAILED(hr) && hr != E_NOINTERFACE) {
          EXPECT_FALSE(Reports().empty());
        }
      },
      [](const SweepStep& step) {
        if (step.operation == "QORIProperty::SetPropertyValue") {
          // When only the store fails, the read has already succeeded, so this one report stands
          // alone, unlike the pair left by a failed read.
          EXPECT_EQ(KindsOf(step.reports), (Lines{"BOOL IS FALSE|"}));
        }
      });
  // The first six calls are those of the reading sweep, because the setter reads the current state
  // first. It then asks for QORIProperty a second time to write, and that query is a failure point
  // of its own.
  EXPECT_EQ(calls, (Lines{"QueryInterface(QORIDrwViewEditProperties)", "ToCreateBOA",
                          "QORBaseUnknown::operator new", "QueryInterface(QORIProperty)",
                          "QORIProperty::HasProperty", "QORIProperty::GetPropertyValue",
                          "QueryInterface(QORIProperty)", "QORIProperty::SetPropertyValue"}));
}

}  // namespace
