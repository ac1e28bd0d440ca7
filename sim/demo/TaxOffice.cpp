/*
 * Installs the simulated signer and tax office, makes one certificate for the demo company and
 * gives it to both branches, then writes the accreditation record into the company's files. The
 * installs run before anything else. A failure throws and leaves what was already set up in place.
 */
#include "sim/demo/TaxOffice.h"

#include <stdexcept>

#include "data/files/CFArqRegistros.h"
#include "data/files/CFArquivos.h"
#include "data/files/records/RegMestre.h"
#include "platform/Path.h"
#include "sim/erp/Simulator.h"
#include "sim/fisco/TaxOffice.h"
#include "sim/signer/Signer.h"

namespace sim::demo {
namespace {

// It protects a key that is made on the spot and that nobody trusts.
constexpr const char* kCertificatePassword = "senha-do-certificado";

HRESULT Accredit(const CCFDadosInicializa& company) {
    CCFArquivos files;
    CF_RETORNA_SE_FALHA(files.Inicializa(company));
    CCFArqRegistros<REG_CF_CREDENCIAMENTO_PAF> table;
    CF_RETORNA_SE_FALHA(table.Abrir(files.GetArqCredenciamentoPAF(), ModoArquivo::Gravacao, Criacao::SeFaltar));
    REG_CF_CREDENCIAMENTO_PAF accreditation{"SC", "16.000.000.000-42", "https://fisco.example/recepcao"};
    uint32_t position = 1;
    CF_RETORNA_SE_FALHA(table.Grava(position, accreditation));
    // The result of closing is returned as well, so a table that fails to close counts as an
    // accreditation that was not stored.
    return table.Fechar();
}

}  // namespace

std::string SetUpTaxOffice(const CCFDadosInicializa& company) {
    signer::Install();
    fisco::Install();
    const std::string stem = platform::PathInRoot("certificate");
    signer::MakeCertificate(stem, std::string(erp::demo::kCompanyName), kCertificatePassword);
    // Both branches share the one .pfx and its password; the caller gets the .pem beside it.
    for (const erp::demo::Party& branch : {erp::demo::kMainBranch, erp::demo::kSecondBranch})
        erp::SetCertificate(branch.key, stem + ".pfx", kCertificatePassword);
    if (Failed(Accredit(company)))
        throw std::runtime_error("could not store the accreditation");
    return stem + ".pem";
}

}  // namespace sim::demo
