#include "relay_settings/kdrv_doc.h"

#include "relay_settings/documents/doc6.h"
#include "relay_settings/documents/doc7.h"
#include "relay_settings/documents/doc_base.h"
#include "relay_settings/file/settings_file.h"
#include "relay_settings/model/file_version.h"

namespace zek::kdrv {

std::unique_ptr<SettingsDocument> createDocument(int version)
{
    switch (version) {
    case 1:
        return std::make_unique<cDoc1>();
    case 2:
        return std::make_unique<cDoc2>();
    case 3:
        return std::make_unique<cDoc3>();
    case 4:
        return std::make_unique<cDoc4>();
    case 5:
        return std::make_unique<cDoc5>();
    case 6:
        return std::make_unique<cDoc6>();
    default:
        return version >= CurrentVersion ? std::make_unique<cDoc7>() : nullptr;
    }
}

ZEK_DEFINE_CLASS(cKDRVDoc, 0);

cKDRVDoc::cKDRVDoc(const QString& path, int group) : m_path(path), m_group(group - 1) {}

bool cKDRVDoc::ReadSomething()
{
    m_document.reset();
    if (GetFileLength(m_path) == 0)
        return false;
    m_version = Profile::load(m_path).value_or(Profile()).integer("ID", "SETTINGS_VERS");
    m_document = createDocument(m_version);
    return m_document != nullptr;
}

} // namespace zek::kdrv
