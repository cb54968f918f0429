// The local-resistance loader fed with arbitrary contents of table "KMS".

#include "LoaderFuzz.h"

#include "Kms/KmsDatabase.h"

using namespace OstrelKmsDatabase;

namespace
{
CKmsDatabase* g_pDatabase = nullptr;

QString Bytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The coefficient is a REAL written into a text column: after a save both
// sides are compared at the 15 digits it keeps.
QStringList Snapshot(const CKmsDatabase& database, OstrelFuzz::ESnapshot eForm)
{
    const auto number = eForm == OstrelFuzz::eExact ? OstrelFuzz::Exact : OstrelFuzz::Stored;
    QStringList lstFields;
    for (const CDevices& category : database.GetDevices()) {
        lstFields << QStringLiteral("category ") + category.GetName();
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer()) {
            lstFields << QStringLiteral("device ") + device.GetName();
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer()) {
                lstFields << QStringLiteral("mark ") + mark.GetName() << Bytes(mark.GetImage());
                for (const CDup& dup : mark.GetDupContainer())
                    lstFields << dup.GetName() << number(dup.GetKMS()) << Bytes(dup.GetImage())
                              << dup.GetComment();
            }
        }
    }
    return lstFields;
}

void CheckNumbers(const CKmsDatabase& database)
{
    for (const CDevices& category : database.GetDevices())
        for (const CDevicesHeating& device : category.GetDevicesHeatingContainer())
            for (const CDevicesHeatingSubName& mark : device.GetDevicesHeatingSubNameContainer())
                for (const CDup& dup : mark.GetDupContainer())
                    OstrelFuzz::RequireFinite("KMS", dup.GetKMS());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    OstrelFuzz::InitApplication();
    g_pDatabase = new CKmsDatabase();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    OstrelFuzz::CheckLoader(*g_pDatabase, data, QStringLiteral("KMS"),
        { QStringLiteral("CategoryName"), QStringLiteral("DevicesHeating"), QStringLiteral("Number_Mark"),
          QStringLiteral("DUP"), QStringLiteral("KMS"), QStringLiteral("Image"),
          QStringLiteral("DevicesHeatingImage"), QStringLiteral("Comment") },
        Snapshot, CheckNumbers);
    return 0;
}
