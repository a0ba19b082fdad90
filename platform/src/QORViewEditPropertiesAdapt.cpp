// Default answers of the view-properties dialog for a drafting view.
#include "QORViewEditPropertiesAdapt.h"

// Supplies fixed default answers: 1 for validity and for the two frame questions, E_NOTIMPL for
// the remaining operations. The public view-name calls pass through their Do counterparts, whose
// result they return unchanged, and the get also derives its handled flag from that result.
QORViewEditPropertiesAdapt::QORViewEditPropertiesAdapt() = default;
QORViewEditPropertiesAdapt::~QORViewEditPropertiesAdapt() = default;

unsigned char QORViewEditPropertiesAdapt::IsValid() { return DoPreIsValid(); }
unsigned char QORViewEditPropertiesAdapt::DoPreIsValid() { return 1; }
unsigned char QORViewEditPropertiesAdapt::WithAngleScaleRatioFrame() { return 1; }
unsigned char QORViewEditPropertiesAdapt::WithAttributesFrame() { return 1; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationA() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationB() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationC() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationD() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationE() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationF() { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::ReservedOperationG() { return E_NOTIMPL; }
// The reference is left unwritten, so a caller must check the result before reading the value.
HRESULT QORViewEditPropertiesAdapt::GetContextValue(double&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::SetContextValue(const double&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::GetFrameVisibility(unsigned char&, unsigned char&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::SetFrameVisibility(unsigned char) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::GetAttributeFlag(unsigned char&, unsigned char&) { return E_NOTIMPL; }
HRESULT QORViewEditPropertiesAdapt::GetViewNameForKBX(QORUnicodeString& name, QORUnicodeString& second,
                                                      QORUnicodeString& third, unsigned char& handled) {
  const HRESULT hr = DoGetViewNameForKBX(name, second, third);
  // Only E_NOTIMPL counts as not handled. S_OK gives 1, and so does a failure such as E_FAIL,
  // which still reaches the caller through the return value; the default below gives 0.
  handled = hr != E_NOTIMPL;
  return hr;
}
HRESULT QORViewEditPropertiesAdapt::SetViewNameForKBX(const QORUnicodeString& name,
                                                      const QORUnicodeString& second,
                                                      const QORUnicodeString& third) {
  // There is no handled flag on this side, so E_NOTIMPL in the result is the only sign that the
  // name was not taken.
  return DoSetViewNameForKBX(name, second, third);
}
HRESULT QORViewEditPropertiesAdapt::DoGetViewNameForKBX(QORUnicodeString&, QORUnicodeString&,
                                                        QORUnicodeString&) {
  // Leaves all three strings as they were and makes GetViewNameForKBX report handled as 0.
  return E_NOTIMPL;
}
HRESULT QORViewEditPropertiesAdapt::DoSetViewNameForKBX(const QORUnicodeString&,
                                                        const QORUnicodeString&,
                                                        const QORUnicodeString&) {
  return E_NOTIMPL;
}
