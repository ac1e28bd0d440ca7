/*
 * Runs a report base class against the simulated ERP generator, through a small derived report
 * that feeds it documents held in memory. Run prepares the report and generates it; the load then
 * walks documents and items, leaving the current pair in one shared member before each line is
 * added, and the field overrides read their values from that member. The tests compare the written
 * file, or check that a report that failed or had no rows leaves none. The last two tests make no
 * report and call the generator directly through access objects.
 */
#include <gtest/gtest.h>

#include "data/access/MsgAcessoRelatorios.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/records/CFDFDadosRelatorio.h"
#include "erp/relatorios/CFRelatorioBase.h"
#include "platform/FileSystem.h"
#include "sim/erp/Simulator.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"

namespace {

// A document with its items, as a report would load it.
struct Documento {
    std::string numero;
    std::vector<std::string> itens;
};

// The document is borrowed, so it must outlive the line being added. Item 0 stands for the main
// line, and a higher index for a subordinate one.
struct Valores {
    const Documento* documento;
    size_t item;
};

// The demo ERP's "CFE" layout chooses 101, 103, 104, 111, 201, 203, 205 and 206.
const CampoRelatorio<Valores> kCampos[] = {
    {101, TipoCampoRelatorio::Texto, 7, [](const Valores& v) { return v.documento->numero; }},
    {103, TipoCampoRelatorio::Data, 11, [](const Valores&) { return std::string("28/12/2026"); }},
    {201, TipoCampoRelatorio::Texto, 21, [](const Valores& v) { return v.documento->itens.at(v.item); }},
};

// Sends the documents that it is given, their second and later items as subordinate lines.
class Documentos : public CCFRelatorioBase {
public:
    explicit Documentos(std::vector<Documento> documentos, std::string componente = "CFE")
        : m_documentos(std::move(documentos)), m_componente(std::move(componente)) {}

    // Adds each main-line value a second time, which the generator is expected to refuse.
    bool repeteValor = false;

private:
    std::string GetComponente() const override { return m_componente; }
    // With the demo layout, 201, 203, 205 and 206 are subordinate, while 101, 103, 104 and 111
    // belong to the main line.
    bool EhCampoSubordinado(uint16_t campo) const override { return campo > 200; }

    HRESULT CarregaDados() override {
        SetModoLote(false);
        // One chosen field above 200 is enough to turn subordinate fields on, and this is settled
        // before the first line is added.
        for (uint16_t i = 0; i < GetQuantCampos(); ++i) {
            uint16_t campo = 0;
            CF_RETORNA_SE_FALHA(GetCampoEscolhido(i, &campo));
            if (EhCampoSubordinado(campo))
                SetCamposSubordinadosEscolhidos(true);
        }
        for (const Documento& documento : m_documentos) {
            // A document without items adds no line at all, not even one with its number.
            for (size_t item = 0; item < documento.itens.size(); ++item) {
                // Must come before AdicionaLinha, since the field overrides take their values from
                // here. The pointer stays good because m_documentos does not change during the
                // loop.
                m_atual = {&documento, item};
                // Set anew for each item: the three items of 000101 give false, true, true, and
                // the first item of 000102 goes back to false.
                SetModoLinhaSubordinada(item > 0);
                CF_RETORNA_SE_FALHA(AdicionaLinha());
            }
        }
        // Without this, a last document with several items would leave the mode on after the loop.
        SetModoLinhaSubordinada(false);
        return S_OK;
    }

    HRESULT AdicionaCampo(uint16_t campo, int32_t) override {
        // Blanks the document's own fields below the first item, so that the number and date are
        // not repeated on each line.
        if (m_atual.item > 0)
            return AdicionaString(campo, "", 1, TipoCampoRelatorio::Texto);
        // A chosen field that kCampos lacks, such as 104, still takes its place in the line, as an
        // empty value described as 104:1:1.
        const HRESULT hr = AdicionaDaTabela<Valores>(kCampos, campo, m_atual);
        return repeteValor ? AdicionaDaTabela<Valores>(kCampos, campo, m_atual) : hr;
    }
    HRESULT AdicionaCampoSubordinado(uint16_t campo, int32_t) override {
        if (!EhCampoSubordinado(campo))
            return AdicionaString(campo, "", 1, TipoCampoRelatorio::Texto);
        return AdicionaDaTabela<Valores>(kCampos, campo, m_atual);
    }

    std::vector<Documento> m_documentos;
    std::string m_componente;
    Valores m_atual{};
};

class RelatorioBase : public testing::Test {
protected:
    // The set-up checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; a failed one is recorded and the report still runs.
    HRESULT Run(Documentos& report, std::string_view file = "cfe.txt") {
        EXPECT_EQ(report.Inicializa(TestCompany::Identity()), S_OK);
        EXPECT_EQ(report.SetParametrosRelatorio(TestPath(file), "Loja Demonstração", ""), S_OK);
        CCFDadosFiltroRelCuponsEmitidos filtro;
        return report.GeraRelatorio(&filtro);
    }

    DemoShop shop;
};

}  // namespace

TEST_F(RelatorioBase, ARecordCarriesItsFirstItemAndTheOthersBecomeSubordinateLines) {
    // Three items and one item make four lines, two of them subordinate. The last item holds the
    // field separator, which must come out escaped to stay within its field.
    Documentos report({{"000101", {"Arroz", "Feijão", "Café"}}, {"000102", {"Açúcar; refinado"}}});
    ASSERT_EQ(Run(report), S_OK);
    // Every field is described from the first record, and again from the first subordinate line only.
    EXPECT_EQ(platform::ReadFile(TestPath("cfe.txt")),
              "Cupons emitidos por dia\r\n"
              "101:1:7:COO;103:8:11:Emissão;104:1:1:Hora;111:1:1:Cliente;201:1:21:Item;203:1:1:Produto / "
              "serviço;205:1:1:Quantidade;206:1:1:Valor unitário;"
              "101:1:1:COO;103:1:1:Emissão;104:1:1:Hora;111:1:1:Cliente;201:1:21:Item;203:1:1:Produto / "
              "serviço;205:1:1:Quantidade;206:1:1:Valor unitário\r\n"
              "000101;28/12/2026;;;Arroz;;;\r\n"
              "  ;;;;Feijão;;;\r\n"
              "  ;;;;Café;;;\r\n"
              "000102;28/12/2026;;;Açúcar\\; refinado;;;\r\n");
}

TEST_F(RelatorioBase, AReportWithoutRowsOnlyEndsTheGenerator) {
    Documentos report(std::vector<Documento>{});
    // Started before Run, so that the log also covers the calls made while the report is prepared.
    sim::erp::StartCallLog();
    EXPECT_EQ(Run(report, "vazio.txt"), CCFRelatorioBase::kSemLinhas);
    const std::vector<std::string> calls = sim::erp::TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ExecutaComando_Gerador"), 1);
    EXPECT_FALSE(platform::FileExists(TestPath("vazio.txt")));
}

TEST_F(RelatorioBase, AValueThatTheGeneratorRefusesEndsTheReportWithItsFailure) {
    Documentos report(std::vector<Documento>{{"000101", {"Arroz"}}});
    report.repeteValor = true;
    const HRESULT hr = Run(report, "recusado.txt");
    EXPECT_TRUE(Failed(hr)) << std::hex << hr;
    EXPECT_FALSE(platform::FileExists(TestPath("recusado.txt")));

    // The value is not repeated here, so the unknown component alone must cause the failure.
    Documentos unknown(std::vector<Documento>{{"000101", {"Arroz"}}}, "XYZ");
    EXPECT_TRUE(Failed(Run(unknown, "xyz.txt")));
}

// A value or a description that the generator lost would leave a report that looks whole.
TEST_F(RelatorioBase, AValueOrDescriptionThatTheGeneratorLosesEndsTheReport) {
    for (const char* call : {"AdicionaString_Gerador", "AdicionaDetalhe_Gerador"}) {
        SCOPED_TRACE(call);
        // The layout has eight fields, so a fault after three calls falls within the first line.
        // It strikes once, so later calls that succeed must not hide it.
        sim::erp::Inject({.call = call, .after = 3, .times = 1});
        Documentos report(std::vector<Documento>{{"000101", {"Arroz", "Feijão"}}});
        // A file for each call, so that one left by the first pass cannot be taken for the
        // second's.
        const std::string file = std::string(call) + ".txt";
        const HRESULT hr = Run(report, file);
        // A fault that never struck would otherwise carry over into the next pass.
        sim::erp::ClearFaults();
        EXPECT_TRUE(Failed(hr)) << std::hex << hr;
        EXPECT_FALSE(platform::FileExists(TestPath(file)));
    }
}

TEST_F(RelatorioBase, TheLocalRoadRefusesTheGenerator) {
    CCFAcesso& replica = shop.Replica();
    CCFDFDadosRelatorioInicializao opening;
    CCFDFDadosInicializaGerador start;
    CCFDFDadosConfiguracaoGerador configuration;
    CCFDFDadosAdicionaDetalheGerador detail;
    uint16_t field = 0;
    const std::pair<std::function<HRESULT()>, NumeroMensagem> cases[] = {
        {[&] { return replica.InicializaRelatorio(&opening); }, Msg::InicializaRelatorioSoNoServidor},
        {[&] { return replica.InicializaGerador(&start); }, Msg::InicializaGeradorSoNoServidor},
        {[&] { return replica.GetConfiguracaoGerador(&configuration); }, Msg::GetConfiguracaoGeradorSoNoServidor},
        {[&] { return replica.GetCampoEscolhidoGerador(0, &field); }, Msg::GetCampoEscolhidoGeradorSoNoServidor},
        {[&] { return replica.ExecutaComandoGerador(1); }, Msg::ExecutaComandoGeradorSoNoServidor},
        {[&] { return replica.AdicionaStringGerador("x", 2); }, Msg::AdicionaStringGeradorSoNoServidor},
        {[&] { return replica.AdicionaDetalheGerador(&detail); }, Msg::AdicionaDetalheGeradorSoNoServidor},
    };
    // A refusal still returns S_OK, so the result alone does not reveal it. Each call has its own
    // message, which shows that the error is not left over from the call before.
    for (const auto& [call, message] : cases) {
        EXPECT_EQ(call(), S_OK);
        EXPECT_TRUE(replica.FoiRecusada());
        EXPECT_EQ(replica.GetUltimoErro()->GetCodigoErro(), message);
    }
}

TEST_F(RelatorioBase, WithoutTheErpLibraryTheGeneratorFailsAndSaysWhy) {
    // Comes before Connect, so that the new link has no library from the start.
    sim::erp::InstallLibrary("");
    const std::unique_ptr<CCFBufferDados> server = shop.Connect(false);
    CCFDFDadosInicializaGerador start;
    EXPECT_EQ(server->InicializaGerador(&start), E_FAIL);
    EXPECT_EQ(server->GetUltimoErro()->GetCodigoErro(), 2u);
    EXPECT_EQ(server->GetUltimoErro()->GetCodigoServidor(), CodigoServidor::Mestre);
    // The link stays, unloaded, and tries to load the library again itself.
    EXPECT_TRUE(Failed(server->ExecutaComandoGerador(ComandoGerador::Fim)));
    // A library that cannot be loaded is a failure told by the result, unlike the replica's
    // refusals, which return S_OK and set this flag.
    EXPECT_FALSE(server->FoiRecusada());
}
