#include "sim/signer/XmlSignature.h"

#include <memory>
#include <stdexcept>

#include <libxml/parser.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace sim::xmldsig {
namespace {

template <class T, auto Free>
using Owner = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

void Start() {
    static const bool started = [] {
        xmlInitParser();
        const bool ready = xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        return ready;
    }();
    Require(started, "A biblioteca de criptografia não pôde ser iniciada.");
}

// Null when it is not well formed.
auto Parse(std::string_view document) {
    return Owner<xmlDoc, xmlFreeDoc>(xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

xmlNode* AddTemplate(xmlDoc* document) {
    xmlNode* signature =
        xmlSecTmplSignatureCreate(document, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id, nullptr);
    xmlAddChild(xmlDocGetRootElement(document), signature);
    xmlNode* reference =
        xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr, BAD_CAST "", nullptr);
    xmlSecTmplReferenceAddTransform(reference, xmlSecTransformEnvelopedId);
    xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr));
    return signature;
}

// Written as ASCII, so that every other character becomes a reference, but declared as the UTF-8 that it also is.
std::string Print(xmlDoc* document) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document, &bytes, &size, "US-ASCII");
    Require(bytes != nullptr, "O documento assinado não pôde ser escrito.");
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    xmlFree(bytes);
    return R"(<?xml version="1.0" encoding="utf-8"?>)" + text.substr(text.find("?>") + 2);
}

}  // namespace

std::string Sign(std::string_view text, const std::string& element, std::string_view certificate,
                 const std::string& password) {
    Start();
    const auto document = Parse(text);
    Require(document != nullptr, "O arquivo não é um XML bem formado.");
    Require(xmlSecFindChild(xmlDocGetRootElement(document.get()), BAD_CAST element.c_str(), nullptr) != nullptr,
            "O elemento a assinar não existe no documento.");
    Require(!certificate.empty(), "A filial não tem certificado digital.");

    const Owner<xmlSecDSigCtx, xmlSecDSigCtxDestroy> context(xmlSecDSigCtxCreate(nullptr));
    context->signKey =
        xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(certificate.data()), certificate.size(),
                                     xmlSecKeyDataFormatPkcs12, password.c_str(), nullptr, nullptr);
    Require(context->signKey != nullptr, "Certificado digital inválido, ou senha incorreta.");
    Require(xmlSecDSigCtxSign(context.get(), AddTemplate(document.get())) >= 0, "A assinatura falhou.");
    return Print(document.get());
}

bool Verify(std::string_view text) {
    Start();
    const auto document = Parse(text);
    xmlNode* signature =
        document ? xmlSecFindChild(xmlDocGetRootElement(document.get()), xmlSecNodeSignature, xmlSecDSigNs) : nullptr;
    if (signature == nullptr)
        return false;

    const Owner<xmlSecKeysMngr, xmlSecKeysMngrDestroy> keys(xmlSecKeysMngrCreate());
    xmlSecCryptoAppDefaultKeysMngrInit(keys.get());
    const Owner<xmlSecDSigCtx, xmlSecDSigCtxDestroy> context(xmlSecDSigCtxCreate(keys.get()));
    context->enabledReferenceUris = xmlSecTransformUriTypeEmpty;
    context->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    return xmlSecDSigCtxVerify(context.get(), signature) >= 0 && context->status == xmlSecDSigStatusSucceeded;
}

}  // namespace sim::xmldsig
