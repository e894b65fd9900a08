#include "console_framework/ui/bridgedeck_doc_base.h"

#include "console_framework/ui/frames/bridgedeck_worksheet.h"

#include <QPointer>

#include <algorithm>

namespace zek::keelson {

namespace {

cBridgedeckDocBase* theDocument = nullptr;

template <typename Record>
const Record* cached(const std::optional<Record>& record)
{
    return record ? &*record : nullptr;
}

} // namespace

cBridgedeckWorksheet* cBridgedeckDocBase::mMainMenuFrame = nullptr;
bool cBridgedeckDocBase::m_bClosing = false;

bool cPlugInDocument::isClosing()
{
    return cBridgedeckDocBase::m_bClosing;
}

cBridgedeckDocBase::cBridgedeckDocBase()
{
    if (!theDocument)
        theDocument = this;
}

cBridgedeckDocBase::~cBridgedeckDocBase()
{
    if (theDocument == this)
        theDocument = nullptr;
}

cBridgedeckDocBase* cBridgedeckDocBase::instance()
{
    return theDocument;
}

void cBridgedeckDocBase::DeRegisterFrame(const cBridgedeckWorksheet* frame)
{
    const auto registered = std::ranges::find(m_slots, frame, &Slot::frame);
    if (!frame || registered == m_slots.end())
        return;
    registered->frame = nullptr;
    if (m_bClosing && mMainMenuFrame && !mMainMenuFrame->isClosed() && std::ranges::none_of(m_slots, &Slot::frame))
        mMainMenuFrame->IssueCloseCommand();
}

std::vector<QPointer<cBridgedeckWorksheet>> cBridgedeckDocBase::registeredFrames() const
{
    // Listed first, because closing one frame, or a wait inside one, may change the register.
    std::vector<QPointer<cBridgedeckWorksheet>> frames;
    for (const Slot& entry : m_slots) {
        if (entry.frame)
            frames.emplace_back(entry.frame);
    }
    return frames;
}

bool cBridgedeckDocBase::AskToSaveBeforeExit(const std::function<bool()>& linkLive)
{
    for (const auto& frame : registeredFrames()) {
        if (frame && !frame->isClosed() && linkLive() && !frame->askToSaveBeforeExit(linkLive))
            return false;
    }
    return true;
}

bool cBridgedeckDocBase::AnyFrameHoldsRefusedEdit()
{
    for (const auto& frame : registeredFrames()) {
        if (frame && !frame->isClosed() && frame->holdsRefusedEdit())
            return true;
    }
    return false;
}

bool cBridgedeckDocBase::CloseRegisteredFrames()
{
    if (!mMainMenuFrame)
        return false;

    const std::vector<QPointer<cBridgedeckWorksheet>> frames = registeredFrames();
    for (const auto& frame : frames) {
        if (frame && !frame->isClosed())
            frame->IssueCloseCommand();
    }
    return !frames.empty();
}

const cVersion* cBridgedeckDocBase::GetIEDVersion()
{
    return mIEDVersion ? &*mIEDVersion : ReadIEDVersion();
}

const sUnitIdent* cBridgedeckDocBase::GetUnitIdent()
{
    return mUnitIdent ? &*mUnitIdent : ReadUnitIdent();
}

const sIED_Identification* cBridgedeckDocBase::GetIED_Identification()
{
    return mIEDIdentification ? &*mIEDIdentification : ReadIED_Identification();
}

int cBridgedeckDocBase::GetCommVersion()
{
    const sIED_Identification* identification = GetIED_Identification();
    return identification ? identification->commVersion : 0;
}

int cBridgedeckDocBase::GetRequiredSettingsVersion()
{
    const sIED_Identification* identification = GetIED_Identification();
    return identification ? identification->requiredSettingsVersion : 1;
}

int cBridgedeckDocBase::GetIedGen()
{
    const sUnitIdent* unit = GetUnitIdent();
    return unit ? unit->generation : 0;
}

int cBridgedeckDocBase::GetSystemFreq()
{
    const sUnitIdent* unit = GetUnitIdent();
    return unit ? unit->systemFrequency : 0;
}

void cBridgedeckDocBase::ParseFilename(const QString& path, QString& name, QString& folder) const
{
    const QString whole = path; // it may be one of the two results
    const qsizetype separator = whole.lastIndexOf('/');
    name = whole.mid(separator + 1);
    folder = whole.left(std::max<qsizetype>(separator, 0));
}

const cVersion* cBridgedeckDocBase::ReadIEDVersion()
{
    return cached(mIEDVersion);
}

const sUnitIdent* cBridgedeckDocBase::ReadUnitIdent()
{
    return cached(mUnitIdent);
}

const sIED_Identification* cBridgedeckDocBase::ReadIED_Identification()
{
    return cached(mIEDIdentification);
}

std::optional<QStringList> cBridgedeckDocBase::GetTrendEventList(const QString&, const OleDate&, const OleDate&)
{
    return std::nullopt;
}

} // namespace zek::keelson
