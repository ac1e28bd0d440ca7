// The XML that the system reads back: the open coupon, which it sealed itself, and the tax office's receipts.

#include <optional>

#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "platform/FileSystem.h"
#include "tests/fuzz/Target.h"
#include "tests/support/data/Documents.h"
#include "tests/support/data/TestCompany.h"
#include "xml/CFGeradorXMLCupomFiscal.h"
#include "xml/CFGeradorXMLReciboFisco.h"

namespace {

constexpr std::string_view kSerial = "BE01";

// The coupon on sale is sealed: a damaged file is refused, or reads as the coupon that was written.
class OpenCoupon : public Target {
public:
    std::vector<std::string> Prepare() override {
        const CCFDadosCupom coupon = FullCoupon(Till{}, 12);
        Require(m_xml.GravarCupomFiscal(kSerial, &coupon), "the open coupon could not be written");
        m_path = CCFGeradorXMLCupomFiscal::GetNomeArquivo(kSerial);
        Require(m_xml.LerCupomFiscal(kSerial, &m_written), "the open coupon could not be read");
        return {platform::ReadFile(m_path)};
    }

    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        CCFDadosCupom read;
        if (!m_xml.LerCupomFiscal(kSerial, &read))
            return false;
        Require(read == m_written, "a damaged open coupon was read as another");
        return true;
    }

private:
    CCFGeradorXMLCupomFiscal m_xml;
    std::string m_path;
    CCFDadosCupom m_written;
};

// A receipt as the tax office words it; it is an acceptance only with code 0 and a number.
class Receipt : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        m_receipts.emplace();
        m_receipts->SetConexoes(&m_company->Server());
        Require(m_receipts->Inicializa(TestCompany::Identity()) == S_OK, "the receipts could not start");
        m_path = m_receipts->GetPathArquivoReducaoZ(kSerial, 7);
        platform::CreateFolders(platform::ParentFolder(m_path));
        return {R"(<?xml version="1.0" encoding="utf-8"?><Resposta Versao="1.0"><Recibo>2027000000123</Recibo>)"
                R"(<Codigo>0</Codigo><Mensagem>Documento recebido com sucesso.</Mensagem></Resposta>)",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Resposta Versao=\"1.0\">\r\n  <Codigo>000</Codigo>\r\n"
                "  <Mensagem>Redu\xC3\xA7\xC3\xA3o recebida &amp; registrada</Mensagem>\r\n"
                "  <Recibo>R-77</Recibo>\r\n</Resposta>\r\n"};
    }

    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        CCFDadosRetornoFisco verdict;
        if (!m_receipts->ValidaReciboReducaoZ(kSerial, 7, &verdict))
            return false;
        Require(verdict.GetCodigoRetorno() == 0 && !verdict.GetRecibo().empty(), "a refusal was taken for a receipt");
        return true;
    }

private:
    std::optional<TestCompany> m_company;
    std::optional<CCFGeradorXMLReciboFisco> m_receipts;
    std::string m_path;
};

}  // namespace

std::unique_ptr<Target> OpenCouponTarget() {
    return std::make_unique<OpenCoupon>();
}

std::unique_ptr<Target> ReceiptTarget() {
    return std::make_unique<Receipt>();
}
