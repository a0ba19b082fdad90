// The link ties of the three tooltip items, as the platform reaches them:
// texts through both interfaces, one tie per item while it lives, who holds
// whom, and the tie's reference count and meta object.
#include "FaultSweep.h"
#include "TooltipTest.h"

#include "QORDfuKEVUICreation.h"
#include "QORI3DMTooltipItemLink.h"
#include "QORPLMModel.h"
#include "QORStandInChecks.h"
#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc.h"
#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc.h"
#include "TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement.h"

namespace {

using namespace kevtest;

using ItemRef = Owned<QORBaseUnknown>;

// An item of one tooltip class, made from a component of the late type its
// link fits, or from nothing; the tie's creation function and meta object,
// and the item class's CreateItself.
struct TooltipKind {
  const char* name;
  const char* lateType;
  // Plain function pointers let one table drive classes whose constructors take different linked
  // interfaces.
  ItemRef (*make)(const char* title, QORBaseUnknown* linked, const char* link, const char* comment);
  IUnknown* (*createTie)(QORBaseUnknown* first, QORBaseUnknown* second);
  QORMetaClass* (*tieMeta)();
  QORBaseUnknown* (*createItself)();
};

template <class Item, class Linked>
ItemRef MakeItem(const char* title, QORBaseUnknown* linked, const char* link, const char* comment) {
  // For a null component the target is null too and the item is made all the same. Otherwise the
  // handle ends with this function and the item keeps its own reference.
  Owned<Linked> target = Ask<Linked>(linked);
  return ItemRef(new Item(title, target.get(), link, comment));
}

// Each row pairs an item class with the tie functions generated for that same class. The order
// matters to the last test only as positions 0 to 2, all of which it compares.
const TooltipKind kKinds[] = {
    {"QOR3DMTooltipItemDmtDoc", kQORPLMDocument,
     &MakeItem<QOR3DMTooltipItemDmtDoc, QORIPLMDmtDocument>,
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc,
     &TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemDmtDoc::TieMetaObject,
     &QOR3DMTooltipItemDmtDoc::CreateItself},
    {"QOR3DMTooltipItemPLMDoc", kQORPLMPart, &MakeItem<QOR3DMTooltipItemPLMDoc, QORIPLMComponent>,
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc,
     &TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemPLMDoc::TieMetaObject,
     &QOR3DMTooltipItemPLMDoc::CreateItself},
    {"QOR3DMTooltipItemRequirement", kQORPLMRequirement,
     &MakeItem<QOR3DMTooltipItemRequirement, QORIPLMComponent>,
     &CreateTIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement,
     &TIEQORI3DMTooltipItemLinkQOR3DMTooltipItemRequirement::TieMetaObject,
     &QOR3DMTooltipItemRequirement::CreateItself},
};

// The tie's own values, which the platform's Tie_ functions fill and read.
struct TieValues : QORBaseUnknown {
  static QORBaseUnknown** Implementation(QORBaseUnknown* tie) { return &(tie->*&TieValues::_impl); }
  static QORBaseUnknown** Second(QORBaseUnknown* tie) { return &(tie->*&TieValues::_second); }
  static int32_t* Count(QORBaseUnknown* tie) { return &(tie->*&TieValues::_refCount); }
};

using Lines = std::vector<std::string>;
using QORStandIn::ArgumentsOf;
using QORStandIn::ArgumentText;

void PrintTo(const TooltipKind& k, std::ostream* out) { *out << k.name; }

class TooltipLinkTie : public KEVTest, public ::testing::WithParamInterface<TooltipKind> {
 protected:
  ItemRef Item(const char* link = "link") {
    // A second call in one test replaces this handle; the earlier item then relies on its own
    // reference to its component.
    linked = Make(GetParam().lateType, "L1");
    return GetParam().make("title", linked, link, "comment");
  }
  void TearDown() override {
    linked.Reset(nullptr);
    KEVTest::TearDown();
  }
  ModelRef linked;
};

std::string LinkTextOf(QORI3DMTooltipItemLink* link, HRESULT expected = S_OK) {
  // Starts with a text no item has, so a call that reports success without writing is noticed.
  QORUnicodeString text("stale");
  EXPECT_EQ(link->GetLinkText(text), expected);
  return text.ConvertToUTF8();
}

TEST_P(TooltipLinkTie, AnswersTheTextsThroughBothInterfaces) {
  ItemRef item = Item("the link");
  QORI3DMTooltipItem_var texts(item.get());
  QORI3DMTooltipItemLink_var link(item.get());
  ASSERT_TRUE(!!texts && !!link);
  QORUnicodeString title, comment;
  EXPECT_EQ(texts->GetTitle(title), S_OK);
  EXPECT_EQ(texts->GetComment(comment), S_OK);
  EXPECT_EQ(title, QORUnicodeString("title"));
  EXPECT_EQ(comment, QORUnicodeString("comment"));
  EXPECT_EQ(LinkTextOf(link), "the link");
  EXPECT_EQ(link->IsLinkSelectable(), 1);
  // The name is that of the interface and not of the item class, because the tie answers here.
  EXPECT_STREQ(link->IsA(), "QORI3DMTooltipItemLink");
}

TEST_P(TooltipLinkTie, AnItemWithoutLinkedObjectStillAnswersItsTextsAndIsSelectable) {
  ItemRef item = GetParam().make("", nullptr, "", "");
  QORI3DMTooltipItem_var texts(item.get());
  QORI3DMTooltipItemLink_var link(item.get());
  ASSERT_TRUE(!!texts && !!link);
  QORUnicodeString title("stale"), comment("stale");
  EXPECT_EQ(texts->GetTitle(title), S_OK);
  EXPECT_EQ(texts->GetComment(comment), S_OK);
  EXPECT_EQ(title.GetLengthInChar(), 0);
  EXPECT_EQ(comment.GetLengthInChar(), 0);
  EXPECT_EQ(LinkTextOf(link), "");
  EXPECT_EQ(link->IsLinkSelectable(), 1);
  // Selectable does not mean that the link can be opened: with nothing linked, IsLinkSelectable
  // still says 1 and the failure shows only here.
  EXPECT_EQ(link->OpenLink(), E_UNEXPECTED);
}

TEST_P(TooltipLinkTie, HandsBackTheSameTieWhileItLives) {
  ItemRef item = Item();
  QORI3DMTooltipItemLink_var first(item.get());
  QORI3DMTooltipItemLink_var second(item.get());
  ASSERT_TRUE(!!first);
  EXPECT_EQ(first.get(), second.get());
  // Each handle holds one reference on the shared tie, which the audit below confirms as one
  // object with two references.
  EXPECT_EQ(RefsOf(first), 2);
  EXPECT_NE(QORStandIn::AuditTable().find("QORI3DMTooltipItemLink: 1 alive, 2 references"),
            std::string::npos)
      << QORStandIn::AuditTable();
  // The tie answers for itself and hands identity to its item.
  void* self = nullptr;
  ASSERT_EQ(first->QueryInterface(IID_QORI3DMTooltipItemLink, &self), S_OK);
  EXPECT_EQ(self, first.get());
  // QueryInterface handed out a reference through a plain pointer, so it is given back at once.
  static_cast<QORBaseUnknown*>(self)->Release();
  QORI3DMTooltipItem_var back(first.get());
  // Asking the tie for the text interface leads to the item itself, so the address must be the
  // item's own and not that of another tie.
  EXPECT_EQ(static_cast<QORBaseUnknown*>(back.get()), item.get());
  EXPECT_TRUE(first->IsEqual(item.get()));
}

TEST_P(TooltipLinkTie, AFreshTieServesTheItemOnceTheOldOneIsGone) {
  ItemRef item = Item("again");
  { QORI3DMTooltipItemLink_var link(item.get()); }
  // The handle in the block held the only reference, so the tie is gone although its item lives.
  // The next request has to make a new one and must not find the old address.
  EXPECT_EQ(QORStandIn::AuditTable().find("QORI3DMTooltipItemLink"), std::string::npos);
  QORI3DMTooltipItemLink_var link(item.get());
  ASSERT_TRUE(!!link);
  EXPECT_EQ(LinkTextOf(link), "again");
}

TEST_P(TooltipLinkTie, HoldsItsItemAndTheItemDoesNotHoldIt) {
  ItemRef item = Item("kept");
  // Taken before the tie exists, so the difference is what the tie holds on the item.
  const int itemRefs = RefsOf(item);
  Owned<QORI3DMTooltipItemLink> link = Ask<QORI3DMTooltipItemLink>(item);
  ASSERT_TRUE(link);
  Owned<QORI3DMTooltipItemLink> again = Ask<QORI3DMTooltipItemLink>(item);
  EXPECT_EQ(RefsOf(item), itemRefs + 1) << "one reference, however often the tie is asked for";
  again.Reset(nullptr);
  // The test gives up its own reference, and from here the tie alone keeps the item. If the item
  // held the tie in turn, the two would keep each other alive for good.
  item.Reset(nullptr);
  EXPECT_EQ(LinkTextOf(link), "kept") << "the tie keeps its item alive";
}

TEST_P(TooltipLinkTie, ReleaseAnswersTheCountAndDestroysTheTieOnlyAtTheLast) {
  ItemRef item = Item();
  QORI3DMTooltipItemLink* link = nullptr;
  // The count after this call is 1. The two AddRef calls bring it to 3, and the three releases
  // answer 2, 1 and 0; after the last one `link` must not be used.
  ASSERT_EQ(item->QueryInterface(IID_QORI3DMTooltipItemLink, reinterpret_cast<void**>(&link)),
            S_OK);
  link->AddRef();
  EXPECT_EQ(link->AddRef(), 3u);
  EXPECT_EQ(link->Release(), 2u);
  EXPECT_EQ(link->Release(), 1u);
  EXPECT_NE(QORStandIn::AuditTable().find("QORI3DMTooltipItemLink: 1 alive"), std::string::npos);
  EXPECT_EQ(link->Release(), 0u);
  EXPECT_EQ(QORStandIn::AuditTable().find("QORI3DMTooltipItemLink"), std::string::npos);
}

TEST_P(TooltipLinkTie, HandsTheTieFunctionsTheValuesOfItsCreationAndItsOwn) {
  const TooltipKind& kind = GetParam();
  ItemRef item = Item();
  ModelRef second = Make("QORTPSView", "second");
  QORMetaClass* tieMeta = kind.tieMeta();
  // Read before the tie is made, because Tie_Construct is expected to receive the value as it
  // stood at that moment.
  const void* cache = QORStandIn::TieCacheOf(tieMeta);  // what the class's last tie left, if any
  QORStandIn::FaultRecord();
  auto* tie = static_cast<QORI3DMTooltipItemLink*>(kind.createTie(item, second));
  ASSERT_TRUE(tie);
  void* self = nullptr;
  EXPECT_EQ(tie->QueryInterface(IID_QORI3DMTooltipItemLink, &self), S_OK);
  static_cast<QORBaseUnknown*>(self)->Release();
  // Both addresses must be taken while the tie lives. After the release they are only compared as
  // text and not read through.
  QORBaseUnknown** impl = TieValues::Implementation(tie);
  int32_t* count = TieValues::Count(tie);
  // Creation gave one reference and the query a second, already given back above, so this release
  // is the last and destroys the tie.
  EXPECT_EQ(tie->Release(), 0u);
  QORStandIn::FaultDisarm();

  // Asked for after recording has stopped, so the test's own call does not enter the record.
  QORMetaClass* itemMeta = item->GetMetaObject();
  EXPECT_EQ(ArgumentsOf("Tie_Link"),
            (Lines{ArgumentText(item.get(), second.get(), IID_QORI3DMTooltipItemLink)}));
  EXPECT_EQ(ArgumentsOf("Tie_Construct"),
            (Lines{ArgumentText(tie, tieMeta, impl, 1, item.get(), itemMeta->GetClassId(), 1, cache,
                                kind.createItself, second.get(), TieValues::Second(tie))}));
  EXPECT_EQ(
      ArgumentsOf("Tie_Query"),
      (Lines{ArgumentText(tie, item.get(), second.get(), tieMeta, 1, IID_QORI3DMTooltipItemLink)}));
  // One line only: the query adds its reference through this function, whereas the reference from
  // creation does not pass through it.
  EXPECT_EQ(ArgumentsOf("Tie_AddRef"), (Lines{ArgumentText(item.get(), QOR_TYPE_TIE, count)}));
  // The flag each release clears first, then the tie's values.
  const std::string released = ArgumentText(0, impl, second.get(), QOR_TYPE_TIE, count);
  // The two lines are equal because the arguments are the same for the query's reference and for
  // the last one; the count is passed by address, so its value does not show.
  EXPECT_EQ(ArgumentsOf("Tie_Release"), (Lines{released, released}));
  EXPECT_EQ(ArgumentsOf("Tie_Destruct"), (Lines{ArgumentText(tie, impl, QOR_TYPE_TIE, 0)}));
}

// Whether a release destroys the tie is the delete flag's to say, not the count's.
TEST_P(TooltipLinkTie, ReleaseDestroysTheTieWhenTheFlagIsSetWhateverTheCount) {
  struct FlagCase {
    const char* name;
    int flagAt;        // the count at which the platform sets the flag
    ULONG releasedTo;  // the count the release leaves
    bool destroyed;
  };
  // In the first case AddRef makes the count 2, the release leaves 1 and the flag set at 1
  // destroys the tie although a reference remains. In the second, -1 is not reached, so the
  // release to 0 leaves the tie alive.
  for (const FlagCase& c :
       {FlagCase{"FlagAboveZero", 1, 1, true}, FlagCase{"NoFlagAtZero", -1, 0, false}}) {
    SCOPED_TRACE(c.name);
    ItemRef item = Item();
    auto* tie = static_cast<QORI3DMTooltipItemLink*>(GetParam().createTie(item, nullptr));
    ASSERT_TRUE(tie);
    if (c.releasedTo > 0) tie->AddRef();
    QORStandIn::SetTieDeleteFlagAt(c.flagAt);
    EXPECT_EQ(tie->Release(), c.releasedTo);
    // Put back before the clean-up: the release below relies on the tie being destroyed at zero
    // again.
    QORStandIn::SetTieDeleteFlagAt(0);
    // Whether the tie lives is read from the audit table, since the pointer may already lead to a
    // destroyed object.
    const bool alive = QORStandIn::AuditTable().find("QORI3DMTooltipItemLink") != std::string::npos;
    EXPECT_EQ(alive, !c.destroyed);
    // Whatever happened, the tie goes before the next case.
    if (alive && c.releasedTo == 0) delete static_cast<QORBaseUnknown*>(tie);
    if (alive && c.releasedTo > 0) tie->Release();
  }
}

TEST_P(TooltipLinkTie, TiesOfOneClassShareTheirMetaObject) {
  ItemRef one = Item(), other = Item();
  QORI3DMTooltipItemLink_var a(one.get()), b(other.get());
  ASSERT_TRUE(a.get() != b.get());
  QORMetaClass* meta = a->GetMetaObject();
  EXPECT_EQ(b->GetMetaObject(), meta);
  EXPECT_STREQ(meta->GetName(), "QORI3DMTooltipItemLink");
  EXPECT_EQ(meta->GetTypeOfClass(), QOR_TYPE_TIE);
  // The tie's meta object links both sides: its base is the interface's meta object, and its
  // second is the item class.
  EXPECT_EQ(meta->GetBase(), QORI3DMTooltipItemLink::MetaObject());
  EXPECT_STREQ(meta->GetSecond()->GetName(), GetParam().name);
  // Compares addresses and not values: the meta object must refer to the interface's own id and
  // not to a copy.
  EXPECT_EQ(&meta->GetClassId(), &IID_QORI3DMTooltipItemLink);
}

TEST_P(TooltipLinkTie, NoMemoryForATieGivesNoInterfaceAndLeavesNothing) {
  RunFaultSweep([&](SweepRun& run) {
    ModelRef linked = Make(GetParam().lateType, "L1");
    ItemRef item = GetParam().make("title", linked, "link", "comment");
    // The handle is made and released inside the measured part, so both the making of the tie and
    // its end fall under the sweep. The item is built outside and stays usable whatever fails.
    run.Measure([&] {
      QORI3DMTooltipItemLink_var link(item.get());
      return link ? S_OK : E_FAIL;
    });
  });
}

INSTANTIATE_TEST_SUITE_P(Kinds, TooltipLinkTie, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class TooltipLinkTieClasses : public KEVTest {};

// Completes the test that ties of one class share a meta object: across classes it must differ,
// although all three carry the name of the same interface.
TEST_F(TooltipLinkTieClasses, EachTooltipClassHasATieMetaObjectOfItsOwn) {
  std::vector<QORMetaClass*> metas;
  for (const TooltipKind& kind : kKinds) {
    ModelRef linked = Make(kind.lateType);
    ItemRef item = kind.make("t", linked, "l", "c");
    QORI3DMTooltipItemLink_var link(item.get());
    ASSERT_TRUE(!!link) << kind.name;
    // The pointer is kept after the link is gone at the end of the turn; it serves below as an
    // address to compare.
    metas.push_back(link->GetMetaObject());
  }
  // All three pairs are checked, because two differences do not imply the third.
  EXPECT_NE(metas[0], metas[1]);
  EXPECT_NE(metas[1], metas[2]);
  EXPECT_NE(metas[0], metas[2]);
}

}  // namespace
