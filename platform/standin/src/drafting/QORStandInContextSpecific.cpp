// The platform's QORIDbsContextSpecific of the objects the module does not
// extend: drafting views, sets and PLM components that carry its data.
#include "QORContextSpecificModel.h"
#include "QORDrwCoordConverter.h"
#include "QORIDbsContextSpecific.h"
#include "QORPLMModel.h"
#include "QORStandInExtension.h"
#include "QORStandInGate.h"
#include "QORStandInInterfaces.h"

namespace {

class QORStandInContextSpecific final
    : public QORStandInExtension<QORStandInContextSpecific, QORIDbsContextSpecific> {
 public:
  static constexpr const char* kClassName = "QORStandInContextSpecific";

  // Limits the extension to objects that carry the data, even among the registered types. Data()
  // depends on this test.
  static bool Serves(const QORModelObject& object) {
    return object.FindData<QORContextSpecificModel>() != nullptr;
  }

  HRESULT SetupCoordConverter(QORDrwCoordConverter& converter) override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "SetupCoordConverter")) return E_FAIL;
    const QORContextSpecificModel& m = Data();
    // Without a base view the converter stays as the caller passed it. One that is set but yields
    // no view makes ModifyBaseView reset the converter.
    if (m.baseView) converter.ModifyBaseView(QORIView_var(m.baseView->get()));
    return m.setupResult;
  }
  QORISheet_var GetSheet() override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "GetSheet")) return {};
    return QORISheet_var(Data().sheet.get());
  }
  QORIDrawing_var GetDrawing() override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "GetDrawing")) return {};
    return QORIDrawing_var(Data().drawing.get());
  }
  HRESULT ComputeViewBox(int, QORPathElement&, QOR2DBoundingBox& box) override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "ComputeViewBox")) return E_FAIL;
    const QORContextSpecificModel& m = Data();
    // An unset box leaves the caller's box alone, so a success code doesn't prove that it was
    // filled.
    if (m.box) box = *m.box;
    return m.boxResult;
  }
  HRESULT GetViewPlane(QORMathPlane& plane) override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "GetViewPlane")) return E_FAIL;
    const QORContextSpecificModel& m = Data();
    // As with the box, the plane may be written even when planeResult is a failure.
    if (m.plane) plane = *m.plane;
    return m.planeResult;
  }
  HRESULT ReservedOperation() override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "ReservedOperation")) return E_FAIL;
    return Data().reservedResult;
  }
  QORBaseUnknown_var GetContextObject() override {
    if (QORStandInGate::Fails("QORIDbsContextSpecific", "GetContextObject")) return {};
    return Data().contextObject;
  }

 private:
  const QORContextSpecificModel& Data() const {
    // Dereferenced without a test because Serves has already found the data. It must stay on the
    // object while this extension is in use.
    return *Model().FindData<QORContextSpecificModel>();
  }
};

// Types alone don't decide: an object of a listed type must also pass Serves.
const QORStandInRegistration<QORStandInContextSpecific> kRegisteredContextSpecific{
    "QORDrwView", "QORTPSSet", kQORPLMPart, kQORPLMDocument, kQORPLMRequirement};

}  // namespace
