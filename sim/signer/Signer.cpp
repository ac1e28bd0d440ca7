#include "sim/signer/Signer.h"

#include <memory>

#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include "base/settings/Paths.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "sim/common/Libraries.h"

namespace sim::signer {
namespace {

template <class T, auto Free>
using Owner = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

constexpr int32_t kDay = 24 * 60 * 60;

template <class T>
void Write(const std::string& path, int (*print)(BIO*, const T*), const T* object) {
    const Owner<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    if (object == nullptr || print(memory.get(), object) != 1)
        throw std::runtime_error("could not make " + path);
    char* bytes = nullptr;
    const auto size = static_cast<size_t>(BIO_get_mem_data(memory.get(), &bytes));
    platform::ReplaceFile(path, {bytes, size}, platform::Permissions::OwnerOnly);
}

}  // namespace

void Install() {
    LinkXmlSignature(PathDentroDe(GetPathInstalacao(), "x64"));
    LinkLibrary("PXSELO", PathDentroDe(GetPathInstalacao(), "x64/PXSELO.so"));
}

void MakeCertificate(const std::string& stem, const std::string& holder, const std::string& password) {
    const Owner<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(2048));
    const Owner<X509, X509_free> certificate(X509_new());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, platform::AsBytes(Cp1252::ToUtf8(holder)).data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3650 * kDay);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const Owner<PKCS12, PKCS12_free> bundle(
        PKCS12_create(password.c_str(), nullptr, key.get(), certificate.get(), nullptr, 0, 0, 0, 0, 0));
    Write(stem + ".pem", PEM_write_bio_X509, certificate.get());
    Write(stem + ".pfx", i2d_PKCS12_bio, bundle.get());
}

}  // namespace sim::signer
