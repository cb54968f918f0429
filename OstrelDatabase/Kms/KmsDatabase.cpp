#include "KmsDatabase.h"

#include "Common/RecordTools.h"
#include "Common/RunRedactor.h"
#include "Common/TableStorage.h"
#include "KMSRedactorDialog.h"

#include <QApplication>

namespace OstrelKmsDatabase
{

CKmsDatabase::CKmsDatabase()
    : m_sTableName(QApplication::tr("KMS"))
    , m_sName(QApplication::tr("КМС"))
{
}

CKmsDatabase::~CKmsDatabase()
{
}

int CKmsDatabase::GetType() const
{
    return OstrelInterfaces::eKmsDatabase;
}

const QString& CKmsDatabase::GetName() const
{
    return m_sName;
}

void CKmsDatabase::LoadData()
{
    enum { eCategoryName, eDevicesHeating, eNumberMark, eDup, eKms, eImage, eDevicesHeatingImage, eComment };
    OstrelCommonDatabase::CTableReader reader(m_sTableName,
        { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"), QStringLiteral("Number_Mark"),
          QStringLiteral("DUP"), QStringLiteral("KMS"), QStringLiteral("Image"),
          QStringLiteral("DevicesHeatingImage"), QStringLiteral("Comment") });

    // Every row names the level it stands for; the rows of a level below
    // belong to the names seen last above them. An empty name leaves the
    // current one as it is.
    TDevices vDevices;
    QString sCategory;
    QString sDevice;
    QString sMark;
    while (reader.Next()) {
        const QString sRowCategory = reader.Text(eCategoryName);
        const QString sRowDevice = reader.Text(eDevicesHeating);
        const QString sRowMark = reader.Text(eNumberMark);
        if (!sRowCategory.isEmpty())
            sCategory = sRowCategory;
        if (!sRowDevice.isEmpty())
            sDevice = sRowDevice;
        if (!sRowMark.isEmpty())
            sMark = sRowMark;

        CDevices* pCategory = OstrelCommonDatabase::FindPointerByName(vDevices, sCategory);
        if (!pCategory) {
            vDevices.push_back(CDevices(sRowCategory));
            continue;
        }
        CDevicesHeating* pDevice = pCategory->FindDevicesHeating(sDevice);
        if (!pDevice) {
            pCategory->InsertDevicesHeating(CDevicesHeating(sRowDevice));
            continue;
        }
        CDevicesHeatingSubName* pMark =
            pDevice->FindDevicesHeatingSubName(CDevicesHeatingSubName(sMark, QByteArray()));
        if (!pMark) {
            pDevice->InsertDevicesHeatingSubName(
                CDevicesHeatingSubName(sRowMark, reader.Bytes(eDevicesHeatingImage)));
            continue;
        }
        // The coefficient is stored as text; what is no finite number reads as 0.
        pMark->InsertDup(CDup(reader.Text(eDup), reader.Number(eKms), reader.Bytes(eImage), reader.Text(eComment)));
    }
    // Only a complete read replaces the records.
    if (m_loadState.Take(reader))
        m_vDevices = std::move(vDevices);
}

bool CKmsDatabase::SaveDataToDataBase() const
{
    if (!m_loadState.AllowsSave())
        return false;
    OstrelCommonDatabase::CTableWriter writer(m_sTableName,
        QApplication::tr("CREATE TABLE %1 (SortID integer PRIMARY KEY, CategoryName varchar, "
                         "DevicesHeating varchar, Number_Mark varchar, DUP varchar, KMS varchar, "
                         "DevicesHeatingImage BLOB, Image BLOB, Comment varchar)"));
    const QString sInsertCategory = QApplication::tr("INSERT INTO %1 (CategoryName) VALUES(:CategoryName)");
    const QString sInsertDevice = QApplication::tr("INSERT INTO %1 (DevicesHeating) VALUES(:DevicesHeating)");
    const QString sInsertMark = QApplication::tr(
        "INSERT INTO %1 (Number_Mark, DevicesHeatingImage) VALUES(:Number_Mark, :DevicesHeatingImage)");
    const QString sInsertDup = QApplication::tr(
        "INSERT INTO %1 (DUP, KMS, Image, Comment) VALUES(:DUP, :KMS, :Image, :Comment)");

    for (const CDevices& category : m_vDevices) {
        writer.Insert(sInsertCategory, { { "CategoryName", category.GetName() } });
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            writer.Insert(sInsertDevice, { { "DevicesHeating", device.GetName() } });
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                writer.Insert(sInsertMark, { { "Number_Mark", mark.GetName() },
                                             { "DevicesHeatingImage", mark.GetImage() } });
                for (const CDup& dup : mark.GetDupContainer()) {
                    writer.Insert(sInsertDup, { { "DUP", dup.GetName() },
                                                { "KMS", dup.GetKMS() },
                                                { "Image", dup.GetImage() },
                                                { "Comment", dup.GetComment() } });
                }
            }
        }
    }
    return writer.Finish();
}

void CKmsDatabase::ShowContent()
{
    OstrelCommonDatabase::RunRedactor<CKMSRedactorDialog>(*this, m_vDevices, m_loadState);
}

const TDevices& CKmsDatabase::GetDevices() const
{
    return m_vDevices;
}

CDevices* CKmsDatabase::FindDevices(const QString& sName)
{
    return OstrelCommonDatabase::FindPointerByName(m_vDevices, sName);
}

const CDevices* CKmsDatabase::FindDevices(const QString& sName) const
{
    return OstrelCommonDatabase::FindPointerByName(m_vDevices, sName);
}

void CKmsDatabase::InsertDevices(const CDevices& devices)
{
    m_vDevices.push_back(devices);
}

void CKmsDatabase::DeleteDevices(const CDevices& devices)
{
    OstrelCommonDatabase::EraseByName(m_vDevices, devices.GetName());
}

} // namespace OstrelKmsDatabase
