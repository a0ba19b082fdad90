// The table slots of the contracts' interfaces, in the order that modules
// built against the platform's own headers rely on. An interface whose
// operations come from a list (a .def) is held to that list's order here;
// the order itself is held by the ABI baseline (abi/).
#include "QORBaseUnknown.h"
#include "QORI3DMTooltipItem.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORI3DMViewsOfComponent.h"
#include "QORIDbsContextSpecific.h"
#include "QORIDbsMasterViewObject.h"
#include "QORIDbsViewsOfComponent.h"
#include "QORIDftContextualMenuInfos.h"
#include "QORIDrwViewEditProperties.h"
#include "QORViewEditPropertiesAdapt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// On this ABI a pointer to a virtual member function holds 1 + the byte
// offset of its slot in the table.
template <class M>
long SlotOf(M member) {
  // The decoding below reads exactly two pointer-sized words, so an ABI with another layout is
  // refused when compiling instead of giving wrong slots.
  static_assert(sizeof(M) == 2 * sizeof(void*), "Itanium member-function pointer");
  uintptr_t raw[2];
  // Copies the bytes because the language offers no cast from a member pointer to an integer.
  std::memcpy(raw, &member, sizeof raw);
  // A non-virtual member would hold the function's own address here, which is even. The check only
  // reports; the number returned after it then means nothing.
  EXPECT_EQ(raw[0] % sizeof(void*), 1u) << "not a virtual member function";
  // With 8-byte pointers, IsA in slot 11 is held as 89: 89 - 1 = 88, and 88 / 8 = 11.
  return static_cast<long>((raw[0] - 1) / sizeof(void*));
}

// The destructor takes two slots (complete and deleting) after slot 7.
constexpr long kFirstInterfaceSlot = 18;

TEST(VirtualTable, BaseUnknownOperationsKeepTheirOrder) {
  using B = QORBaseUnknown;
  // The cast names the full signature to choose between the two QueryInterface overloads, which
  // sit in slots 0 and 7.
  EXPECT_EQ(SlotOf(static_cast<HRESULT (B::*)(const IID&, void**)>(&B::QueryInterface)), 0);
  EXPECT_EQ(SlotOf(&B::AddRef), 1);
  EXPECT_EQ(SlotOf(&B::Release), 2);
  EXPECT_EQ(SlotOf(&B::GetTypeInfoCount), 3);
  EXPECT_EQ(SlotOf(&B::GetTypeInfo), 4);
  EXPECT_EQ(SlotOf(&B::GetIDsOfNames), 5);
  EXPECT_EQ(SlotOf(&B::Invoke), 6);
  EXPECT_EQ(SlotOf(static_cast<QORBaseUnknown* (B::*)(const char*)>(&B::QueryInterface)), 7);
  // The numbers jump from 7 to 10 because the destructor, whose address cannot be taken, fills
  // slots 8 and 9.
  EXPECT_EQ(SlotOf(&B::GetMetaObject), 10);
  EXPECT_EQ(SlotOf(&B::IsA), 11);
  EXPECT_EQ(SlotOf(&B::IsAKindOf), 12);
  EXPECT_EQ(SlotOf(&B::GetImpl), 13);
  EXPECT_EQ(SlotOf(&B::SetImpl), 14);
  EXPECT_EQ(SlotOf(&B::IsNull), 15);
  EXPECT_EQ(SlotOf(&B::IsEqual), 16);
  // Ends the base's part of the table; kFirstInterfaceSlot is this slot plus one and has to change
  // with it.
  EXPECT_EQ(SlotOf(&B::ChangeComponentState), 17);
}

// The slots of an interface's operations, as its list gives them.
void ExpectSlotsInOrder(std::initializer_list<long> slots) {
  long expected = kFirstInterfaceSlot;
  for (long slot : slots) EXPECT_EQ(slot, expected++);
}

template <class... M>
void ExpectInterfaceOrder(M... members) {
  ExpectSlotsInOrder({SlotOf(members)...});
}

TEST(VirtualTable, EachInterfaceFollowsTheBaseInItsOwnOrder) {
  {
    using I = QORIDbsViewsOfComponent;
#define QOR_VIEWS_OPERATION(name) SlotOf(&I::name),
    ExpectSlotsInOrder({
#include "QORViewsOfComponentOperations.def"
    });
  }
  {
    using I = QORI3DMViewsOfComponent;
#define QOR_VIEWS_OPERATION(name) SlotOf(&I::name),
    ExpectSlotsInOrder({
#include "QORViewsOfComponentOperations.def"
    });
  }
  ExpectInterfaceOrder(&QORIDbsMasterViewObject::GetMasterViewObject);
  {
    using I = QORIDbsContextSpecific;
    ExpectInterfaceOrder(&I::SetupCoordConverter, &I::GetSheet, &I::GetDrawing, &I::ComputeViewBox,
                         &I::GetViewPlane, &I::ReservedOperation, &I::GetContextObject);
  }
  {
    using I = QORIDftContextualMenuInfos;
#define QOR_MENU_COMMAND(name, parameters) SlotOf(&I::name),
    ExpectSlotsInOrder({
#include "QORDftContextualMenuCommands.def"
    });
  }
  {
    using I = QORIDrwViewEditProperties;
#define QOR_VIEW_EDIT_OPERATION(result, name, parameters) SlotOf(&I::name),
    ExpectSlotsInOrder({
#include "QORViewEditPropertiesOperations.def"
    });
  }
  ExpectInterfaceOrder(&QORI3DMTooltipItem::GetTitle, &QORI3DMTooltipItem::GetComment);
  ExpectInterfaceOrder(&QORI3DMTooltipItemLink::IsLinkSelectable, &QORI3DMTooltipItemLink::OpenLink,
                       &QORI3DMTooltipItemLink::GetLinkText);
}

// The adapter's protected DoPreIsValid follows the interface's operations.
constexpr long kViewEditOperations = 0
#define QOR_VIEW_EDIT_OPERATION(result, name, parameters) +1
#include "QORViewEditPropertiesOperations.def"
    ;

// The adapter's protected DoPreIsValid follows the seventeen operations.
struct AdapterSlots : QORViewEditPropertiesAdapt {
  // Derives from the adapter to reach its protected member; the address must be named through
  // AdapterSlots, as access through the base's name is refused.
  static long DoPreIsValidSlot() { return SlotOf(&AdapterSlots::DoPreIsValid); }
};

TEST(VirtualTable, ViewEditPropertiesAdapterAddsDoPreIsValidAfterTheInterface) {
  EXPECT_EQ(AdapterSlots::DoPreIsValidSlot(), kFirstInterfaceSlot + kViewEditOperations);
}

}  // namespace
