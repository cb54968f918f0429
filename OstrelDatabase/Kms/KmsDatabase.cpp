#include "KmsDatabase.h"

#include "Common/GroupedTable.h"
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
    // current one as it is, unless the row is that level's row alone: its
    // name column holds an empty text and every other column is NULL (the
    // mark's sketch aside), as a save writes a record without a name.
    const int aNameColumns[] = { eCategoryName, eDevicesHeating, eNumberMark };
    const auto namesEmptyRecord = [&reader, &aNameColumns](int nLevel) {
        if (reader.IsNull(aNameColumns[nLevel]))
            return false;
        for (int nColumn = eCategoryName; nColumn <= eComment; ++nColumn) {
            if (nColumn == aNameColumns[nLevel] || (nLevel == 2 && nColumn == eDevicesHeatingImage))
                continue;
            if (!reader.IsNull(nColumn))
                return false;
        }
        return true;
    };

    TDevices vDevices;
    QString asCurrent[3];   // category, device, mark
    while (reader.Next()) {
        QString asRow[3];
        for (int nLevel = 0; nLevel < 3; ++nLevel) {
            asRow[nLevel] = reader.Text(aNameColumns[nLevel]);
            if (!asRow[nLevel].isEmpty() || namesEmptyRecord(nLevel))
                asCurrent[nLevel] = asRow[nLevel];
        }

        // A current name that the level above does not hold gives way to
        // the row's own; when no record of either name is there, the row
        // adds one of its own name. So no level gets two records of a name.
        CDevices* pCategory = OstrelCommonDatabase::FindPointerByName(vDevices, asCurrent[0]);
        if (!pCategory) {
            asCurrent[0] = asRow[0];
            pCategory = OstrelCommonDatabase::FindPointerByName(vDevices, asCurrent[0]);
            if (!pCategory) {
                vDevices.push_back(CDevices(asRow[0]));
                continue;
            }
        }
        CDevicesHeating* pDevice = pCategory->FindDevicesHeating(asCurrent[1]);
        if (!pDevice) {
            asCurrent[1] = asRow[1];
            pDevice = pCategory->FindDevicesHeating(asCurrent[1]);
            if (!pDevice) {
                pCategory->InsertDevicesHeating(CDevicesHeating(asRow[1]));
                continue;
            }
        }
        CDevicesHeatingSubName* pMark =
            pDevice->FindDevicesHeatingSubName(CDevicesHeatingSubName(asCurrent[2], QByteArray()));
        if (!pMark) {
            asCurrent[2] = asRow[2];
            pMark = pDevice->FindDevicesHeatingSubName(CDevicesHeatingSubName(asCurrent[2], QByteArray()));
            if (!pMark) {
                pDevice->InsertDevicesHeatingSubName(
                    CDevicesHeatingSubName(asRow[2], reader.Bytes(eDevicesHeatingImage)));
                continue;
            }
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

    // A record without a name is written as an empty text, not NULL, which
    // tells its row from the rows of the other levels.
    using OstrelCommonDatabase::StoredText;
    for (const CDevices& category : m_vDevices) {
        writer.Insert(sInsertCategory, { { "CategoryName", StoredText(category.GetName()) } });
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            writer.Insert(sInsertDevice, { { "DevicesHeating", StoredText(device.GetName()) } });
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                writer.Insert(sInsertMark, { { "Number_Mark", StoredText(mark.GetName()) },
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
