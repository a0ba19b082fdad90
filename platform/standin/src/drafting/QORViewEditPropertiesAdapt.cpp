// Default answers of the view-properties dialog for a drafting view.
#include "QORViewEditPropertiesAdapt.h"

#include "QORAdaptedViewNameModel.h"
#include "QORStandIn.h"
#include "QORStandInEffectsRecord.h"
#include "QORStandInGate.h"
#include "QORStandInState.h"

// Gives the view-properties adapter its default answers: valid, both frames on, and E_NOTIMPL for
// the operations it does not serve. The exception is the view name, whose public operations
// forward to their Do counterparts, and these read and write the QORAdaptedViewNameModel of the
// extended object. They do so only while the model's handled flag is set; otherwise they answer
// E_NOTIMPL. The state description writes the same three texts, so it shows a name that was set
// successfully.
void QORAdaptedViewNameModel::Describe(QORStandInStateWriter& state) const {
  for (const QORUnicodeString* text : {&name, &second, &third}) state.Add(text->ConvertToUTF8());
}

namespace {

// The name data of the extended object when the adapter handles its name.
QORAdaptedViewNameModel* HandledName(const QORBaseUnknown& adapter) {
  QORModelObject* object = QORModelOf(adapter.GetImpl(0));
  QORAdaptedViewNameModel* data = object ? object->FindData<QORAdaptedViewNameModel>() : nullptr;
  // Data with handled unset counts as no data, so callers need one null check for both cases.
  return data && data->handled ? data : nullptr;
}

}  // namespace

QORViewEditPropertiesAdapt::QORViewEditPropertiesAdapt() = default;
QORViewEditPropertiesAdapt::~QORViewEditPropertiesAdapt() = default;

// Forwards to the virtual DoPreIsValid, so a derived class that overrides that one changes this
// answer too.
unsigned char QORViewEditPropertiesAdapt::IsValid() { return DoPreIsValid(); }
unsigned char QORViewEditPropertiesAdapt::DoPreIsValid() { return 1; }
unsigned char QORViewEditPropertiesAdapt::WithAngleScaleRatioFrame() { return 1; }
unsigned char QORViewEditPropertiesAdapt::WithAttributesFrame() { return 1; }
#define QOR_VIEW_EDIT_RESERVED(name) \
  HRESULT QORViewEditPropertiesAdapt::name() { return E_NOTIMPL; }
#include "QORViewEditPropertiesOperations.def"
HRESULT QORViewEditPropertiesAdapt::GetContextValue(double&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::SetContextValue(const double&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::GetFrameVisibility(unsigned char&, unsigned char&) {
  return E_NOTIMPL;
}
HRESULT QORViewEditPropertiesAdapt::SetFrameVisibility(unsigned char) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::GetAttributeFlag(unsigned char&, unsigned char&) {
  return E_NOTIMPL;
}
HRESULT QORViewEditPropertiesAdapt::GetViewNameForKBX(QORUnicodeString& name,
                                                      QORUnicodeString& second,
                                                      QORUnicodeString& third,
                                                      unsigned char& handled) {
  const HRESULT hr = DoGetViewNameForKBX(name, second, third);
  // Only E_NOTIMPL means not handled. An E_FAIL from the gate still sets handled to 1, so the
  // caller sees a handled name that failed.
  handled = hr != E_NOTIMPL;
  return hr;
}
HRESULT QORViewEditPropertiesAdapt::SetViewNameForKBX(const QORUnicodeString& name,
                                                      const QORUnicodeString& second,
                                                      const QORUnicodeString& third) {
  return DoSetViewNameForKBX(name, second, third);
}
HRESULT QORViewEditPropertiesAdapt::DoGetViewNameForKBX(QORUnicodeString& name,
                                                        QORUnicodeString& second,
                                                        QORUnicodeString& third) {
  if (QORStandInGate::Fails("QORViewEditPropertiesAdapt::DoGetViewNameForKBX")) return E_FAIL;
  const QORAdaptedViewNameModel* data = HandledName(*this);
  if (!data) return E_NOTIMPL;
  // The texts are filled in before getResult is returned, so a failing getResult still comes with
  // the stored names.
  name = data->name;
  second = data->second;
  third = data->third;
  return data->getResult;
}
HRESULT QORViewEditPropertiesAdapt::DoSetViewNameForKBX(const QORUnicodeString& name,
                                                        const QORUnicodeString& second,
                                                        const QORUnicodeString& third) {
  if (QORStandInGate::Fails("QORViewEditPropertiesAdapt::DoSetViewNameForKBX")) return E_FAIL;
  QORAdaptedViewNameModel* data = HandledName(*this);
  if (!data) return E_NOTIMPL;
  // Any answer but S_OK, S_FALSE included, returns before the model changes or an effect is
  // recorded, so the old three texts stay together.
  if (data->setResult != S_OK) return data->setResult;
  data->name = name;
  data->second = second;
  data->third = third;
  // The object cannot be null here, because HandledName found its data through the same
  // GetImpl(0). Only the first text goes into the record.
  QORStandIn::RecordEffect(*QORModelOf(GetImpl(0)), "adapter view name", name.ConvertToUTF8());
  return data->setResult;
}
