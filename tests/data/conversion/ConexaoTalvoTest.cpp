// The tables of the ERP in their first layouts, converted through every step and read back through the ERP-connection
// service.

#include "base/CampoTexto.h"
#include "base/Codigos.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegCadastros.h"
#include "data/files/records/RegEmissorECF.h"
#include "data/files/records/RegEmpresa.h"
#include "data/files/records/RegPagamento.h"
#include "data/files/records/RegProduto.h"
#include "data/files/records/RegProdutoTributos.h"
#include "data/files/records/RegTabelaPreco.h"
#include "data/files/records/RegUsuario.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/empresa/CFDadosEmpresa.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/estoque/CFDadosSaldoEstoque.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "tests/data/conversion/ConversionFixture.h"

namespace {

// One record's bytes, from the offsets of its layout.
class Old {
public:
    explicit Old(size_t size) : bytes_(size, '\0') {}
    // By reference, so that a fixed field is copied whole rather than as the address it decays to.
    template <class T>
    Old& Set(size_t offset, const T& value) {
        static_assert(!std::is_pointer_v<T>, "a fixed field is copied whole");
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    Old& Text(size_t offset, std::string_view text) {
        std::memcpy(bytes_.data() + offset, text.data(), text.size());
        return *this;
    }
    std::string bytes_;
};

void WriteOld(const std::string& path, size_t size, std::initializer_list<Old> records) {
    std::string content(size, '\0');
    for (const Old& record : records)
        content += record.bytes_;
    WriteTestFile(path, content);
}

using ErpConversion = Conversion;

}  // namespace

// Every table in the layout that the first step of the family that changes it reads, as the ERP link filled them for a
// shop of one branch: a kit of a product (key 1) with its installation service (key 2), each in its price table (1 for
// products, 2 for services), with its unit and taxes; three payment forms (1 cash, 2 cheque, 3 card), two payment
// conditions (1 cash, 2 a down payment of 60% and the rest in 30 days), a printer (1, "BE0001") and a brand with its
// model. The tables whose layout never changed are written as they are today.
void WriteOldErpTables(TestCompany& company, uint32_t branch) {
    const std::string folder = company.Folder();
    StoredTables tables = company.Tables();
    const REG_CF_USUARIO user = tables.Get(Catalogo::Usuario, 1);
    REG_CF_USUARIO password{};
    GravaSenha(&password, "4321");
    WriteOld(folder + "CFUSUARI.DAT", 128,
             {Old(128)
                  .Set(0, user.ulPonteiroTalvoUsuario)
                  .Set(4, user.ulPonteiroFiliais)
                  .Set(8, user.usQuantidadeFiliais)
                  .Text(10, VeCampo(user.szApelido))
                  .Text(28, "Ana Souza")
                  .Set(68, password.szSenha)
                  .Set(87, uint8_t{1})});
    const REG_CF_FILIAL shop = tables.Get(Catalogo::Filial, branch);
    const auto erpBranch = static_cast<uint16_t>(shop.ulPonteiroTalvoFilial);
    std::vector<Old> branches(branch, Old(752));
    branches[branch - 1]
        .Set(0, shop.ulPonteiroTalvoFilial)
        .Text(32, "MTZ")
        .Text(38, "Loja de Teste Ltda")
        .Text(228, "12345678000195")
        .Text(248, "251234567")
        .Text(288, "Rua das Flores")
        .Text(348, "100")
        .Text(354, "Centro")
        .Text(434, "Florianópolis")
        .Text(476, "SC")
        .Text(480, "88010000")
        .Text(490, "48")
        .Text(496, "32221234")
        .Text(516, "Dono")
        .Text(576, "loja@example.com")
        .Text(636, "5102")  // products
        .Text(644, "5102")  // goods
        .Text(652, "5405")  // goods under tax substitution
        .Text(660, "5933")  // services
        .Set(668, uint8_t{'J'});
    std::string file(752, '\0');
    for (const Old& record : branches)
        file += record.bytes_;
    WriteTestFile(folder + "CFFILIAL.DAT", file);
    WriteTestFile(folder + "CFEMPRES.DAT", Old(512).Text(14, "Loja de Teste Ltda").Set(12, uint16_t{9}).bytes_);

    // A brand whose code came in its record, a record of neither, and a model of the brand.
    CCFArqDyn texts;
    int64_t brand = 0, model = 0;
    ASSERT_OK(texts.AbrirCriando(folder + "CFMARTXT.DAT", ModoArquivo::Gravacao));
    ASSERT_OK(texts.Grava(brand, "Marca Boa"));
    ASSERT_OK(texts.Grava(model, "Modelo 100"));
    ASSERT_OK(texts.Fechar());
    WriteOld(folder + "CFMARMOD.DAT", 40,
             {Old(40).Set(0, brand).Set(8, 501u).Set(12, uint8_t{1}).Text(14, "MB"),
              Old(40).Set(8, 502u).Set(12, uint8_t{2}),
              Old(40).Set(0, model).Set(8, 503u).Set(12, uint8_t{2}).Text(14, "MB100")});

    // The kit and its service. Unit, tax lists, composition (layout 2 kept it in the product), fiscal and extra
    // information, at their first positions and counts.
    const std::string name(119, 'N');
    WriteOld(folder + "CFPROSRV.DAT", 240,
             {Old(240)
                  .Set(0, 5.0_cy)
                  .Set(16, 301u)
                  .Set(20, 201u)  // its grade
                  .Set(32, 401u)
                  .Set(40, 1u)  // unit
                  .Set(44, 1u)  // ICMS
                  .Set(52, 1u)  // IPI
                  .Set(56, 1u)  // PIS
                  .Set(60, 2u)  // COFINS
                  .Set(64, 1u)  // composition
                  .Set(68, 1u)  // fiscal information
                  .Set(76, 1u)
                  .Set(84, 1u)
                  .Set(88, 1u)
                  .Set(92, 1u)
                  .Set(96, 1u)
                  .Set(100, 1u)
                  .Text(106, name.substr(0, 51))
                  .Text(158, "22030000")
                  .Set(176, uint8_t{'P'})
                  .Set(177, uint8_t{2})
                  .Set(178, uint8_t{'T'})
                  .Set(179, uint8_t{'A'})
                  .Set(180, uint8_t{1})
                  .Text(181, "KIT-CERV")
                  .Set(202, uint16_t{1})
                  .Set(204, 1u),  // extra information
              Old(240)
                  .Set(0, 2.0_cy)
                  .Set(16, 302u)
                  .Set(32, 402u)
                  .Set(40, 2u)
                  .Set(48, 1u)  // ISS
                  .Set(56, 3u)
                  .Set(60, 4u)
                  .Set(68, 2u)
                  .Set(72, 701u)  // the service's code in the list of services
                  .Set(80, 1u)
                  .Set(88, 1u)
                  .Set(92, 1u)
                  .Set(100, 1u)
                  .Text(106, "Instalação")
                  .Set(176, uint8_t{'S'})
                  .Set(177, uint8_t{2})
                  .Set(178, uint8_t{'T'})
                  .Set(179, uint8_t{'A'})});
    WriteOld(folder + "CFPSCHAV.DAT", 16,
             {Old(16).Set(0, 1u).Set(4, 301u).Set(8, uint16_t{11}).Set(14, uint8_t{'P'}),
              Old(16).Set(0, 2u).Set(4, 302u).Set(14, uint8_t{'S'})});
    WriteOld(folder + "CFPSCODI.DAT", 24,
             {Old(24).Set(0, 1u).Text(4, "7891234567890123").Set(20, uint8_t{4}),
              Old(24).Set(0, 2u).Text(4, "INST").Set(20, uint8_t{1})});
    WriteOld(folder + "CFPSINFI.DAT", 40,
             {Old(40).Set(0, branch).Set(4, uint32_t{erpBranch}).Set(12, uint16_t{4}),
              Old(40).Set(0, branch).Set(4, uint32_t{erpBranch}).Set(12, uint16_t{9})});
    WriteOld(folder + "CFECFCAB.DAT", 240,
             {Old(240)
                  .Set(0, 601u)
                  .Set(4, uint32_t{erpBranch})
                  .Set(8, branch)
                  .Set(12, 1u)  // its rates
                  .Set(16, 2u)
                  .Set(28, 20230301u)
                  .Set(32, 100000u)
                  .Set(36, uint16_t{3})
                  .Text(39, "ECF03")
                  .Text(49, "Marca Fiscal")
                  .Text(79, "MF 4000")
                  .Text(101, "BE0001")
                  .Text(171, "01.00")
                  .Text(183, "ECF-IF")});
    WriteOld(folder + "CFFRMPGT.DAT", 128,
             {Old(128).Set(0, 801u).Text(4, "DIN").Text(16, "Dinheiro").Set(85, TipoPagamento::Dinheiro),
              Old(128).Set(0, 802u).Text(4, "CHQ").Text(16, "Cheque").Set(85, TipoPagamento::Cheque),
              Old(128)
                  .Set(0, 803u)
                  .Text(4, "CRT")
                  .Text(16, "Cartão")
                  .Text(68, "CARTAO")
                  .Set(84, uint8_t{1})
                  .Set(85, TipoPagamento::TEF)
                  .Set(86, uint8_t{1})});
    WriteOld(folder + "CFUSUPRM.DAT", 256, {Old(256).Set(0, 1u).Set(4, uint8_t{1}).Set(237, uint8_t{1})});
    WriteOld(
        folder + "CFCLIENT.DAT", 520,
        {Old(520).Set(0, 801u).Text(48, "98765432100").Text(68, "C1").Text(80, "Cliente Um").Set(462, uint8_t{'F'})});
    // The control of the branch's stock, whose file holds a balance of another branch too.
    WriteOld(folder + "CFCTRES.DAT", 24, {Old(24).Set(0, branch).Set(20, erpBranch)});
    WriteOld(folder + "CFSLDES0001.DAT", 104,
             {Old(104).Set(8, 12.5_cy).Set(32, branch + 1).Set(36, 1u).Set(40, uint16_t{9}),
              Old(104).Set(8, 12.5_cy).Set(32, branch).Set(36, 1u).Set(40, erpBranch)});

    tables.AddRun(Catalogo::EmissoraECFAliquota,
                  {{.vAliquota = 17.0_cy, .szCodigoAliquota = "T1700"},
                   {.vAliquota = 5.0_cy, .szCodigoAliquota = "S0500", .cTipoAliquota = 1}});
    tables.Add(
        Catalogo::UnidadeMedida,
        {.ulPonteiroTalvoUnidadeMedida = 401, .szCodigo = "UN", .szDescricao = "Unidade", .cTipoProdutoServico = 'P'});
    tables.Add(
        Catalogo::UnidadeMedida,
        {.ulPonteiroTalvoUnidadeMedida = 402, .szCodigo = "SV", .szDescricao = "Serviço", .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::ProdutoServicoICMS, {.vAliquotaICMS = 17.0_cy,
                                              .ulPonteiroTalvoFilial = erpBranch,
                                              .ulPonteiroFilial = branch,
                                              .szSiglaUF = "SC",
                                              .szCodigoSituacaoTributaria = "000",
                                              .cSituacaoTributaria = 'T'});
    tables.Add(Catalogo::ProdutoServicoISS, {.vAliquotaISS = 5.0_cy, .ulPonteiroTalvoMunicipio = 4205407});
    tables.Add(Catalogo::ProdutoServicoIPI, {.ulPonteiroTalvoFilial = erpBranch,
                                             .ulPonteiroFilial = branch,
                                             .cTipoIPI = 1,
                                             .cCodigoTributacaoSaidaIPI = "53"});
    for (const CURRENCY rate : {0.65_cy, 3.0_cy, 0.65_cy, 3.0_cy})
        tables.Add(Catalogo::ProdutoServicoPisCofins, {.vFatorIncidencia = 1.0_cy,
                                                       .vAliquota = rate,
                                                       .ulPonteiroTalvoFilial = erpBranch,
                                                       .ulPonteiroFilial = branch,
                                                       .usCST = 1});
    tables.Add(Catalogo::ProdutoServicoComposicao, {.vQuantidade = 1.0_cy,
                                                    .ulPonteiroTalvoFilial = erpBranch,
                                                    .ulPonteiroTalvoProdutoComposicao = 302,
                                                    .ulPonteiroFilial = branch,
                                                    .ulPonteiroProdutoServicoChave = 2,
                                                    .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::ProdutoServicoInfoExtra, {.ulPonteiroFilial = branch, .ulPonteiroTalvoFilial = erpBranch});
    tables.Add(Catalogo::ProdutoGrade, {.ulPonteiroItens = 1, .usPonteiroTalvoGrade = 201, .usQuantidadeItens = 1});
    tables.Add(Catalogo::ProdutoGradeItem,
               {.usPonteiroTalvoItemGrade = 11, .szCodigoItemGrade = "350", .szDescricaoItemGrade = "Lata 350 ml"});
    tables.Add(Catalogo::TabelaPreco, {.ulPonteiroTalvoTabelaPreco = 901,
                                       .ulPonteiroItens = 1,
                                       .ulQuantidadeItens = 1,
                                       .szCodigoTabelaPreco = "VAREJO",
                                       .szNomeTabelaPreco = "Varejo",
                                       .cTipoProdutoServico = 'P'});
    tables.Add(Catalogo::TabelaPreco, {.ulPonteiroTalvoTabelaPreco = 902,
                                       .ulPonteiroItens = 2,
                                       .ulQuantidadeItens = 1,
                                       .szCodigoTabelaPreco = "SERV",
                                       .szNomeTabelaPreco = "Serviços",
                                       .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::TabelaPrecoItem, {.vPrecoVenda = 5.0_cy,
                                           .ulPonteiroProdutoServicoChave = 1,
                                           .ulPonteiroTalvoProdutoServico = 301,
                                           .ulPonteiroTalvoItemGrade1 = 11,
                                           .cTipoProdutoServico = 'P'});
    tables.Add(Catalogo::TabelaPrecoItem, {.vPrecoVenda = 2.0_cy,
                                           .ulPonteiroProdutoServicoChave = 2,
                                           .ulPonteiroTalvoProdutoServico = 302,
                                           .cTipoProdutoServico = 'S'});
    tables.Add(Catalogo::CondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = 1001,
                                         .ulPonteiroParcelas = 1,
                                         .ulNumeroParcelas = 1,
                                         .szCodigo = "AV",
                                         .szNome = "À vista",
                                         .cTipoVistaPrazo = 1,
                                         .cTipoAmortizacao = 1});
    tables.Add(Catalogo::CondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = 1002,
                                         .ulPonteiroParcelas = 2,
                                         .ulNumeroParcelas = 2,
                                         .szCodigo = "E30",
                                         .szNome = "Entrada e 30 dias",
                                         .cTipoVistaPrazo = 2,
                                         .cTipoAmortizacao = 1,
                                         .cPossuiEntrada = 1});
    for (const auto& [share, days] : {std::pair{100.0_cy, 0u}, {60.0_cy, 0u}, {40.0_cy, 30u}})
        tables.Add(Catalogo::CondicaoParcelas, {.vPercentualParcela = share, .ulQtdDias = days});
    SetStoredVersions(company, [](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = 1; });
}

namespace {

TEST_F(ErpConversion, EveryStepFromTheFirstLayout) {
    WriteOldErpTables(company, branch);
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 9);
    CCFBufferDados& road = company.Server();

    CCFDadosEmpresa empresa;
    ASSERT_OK(road.LeEmpresa(&empresa));
    EXPECT_EQ(empresa.GetRazaoSocial(), "Loja de Teste Ltda");
    CCFDadosFilial filial;
    ASSERT_OK(road.LeFilial(branch, &filial));
    EXPECT_EQ(filial.GetRazaoSocial(), "Loja de Teste Ltda");
    EXPECT_EQ(filial.GetCnpjCpf(), "12345678000195");
    EXPECT_EQ(filial.GetEstado(), "SC");
    EXPECT_EQ(filial.GetTitular(), "Dono");
    EXPECT_EQ(filial.GetNomeFantasia(), "");
    CCFDadosUsuario usuario;
    ASSERT_OK(road.LeUsuario(1, &usuario));
    EXPECT_EQ(usuario.GetNome(), "Ana Souza");

    CCFDadosProdutoServico produto;
    ASSERT_OK(road.LeProdutoServico(1, &produto, 0));
    EXPECT_EQ(produto.GetDados().vValorUnitario, 5.0_cy);
    EXPECT_EQ(LeCampo(produto.GetDados().szCodigoNCM), "22030000");
    const REG_CF_PRODUTO_SERVICO_CHAVE key = company.Tables().Get(Catalogo::ProdutoServicoChave, 1);
    EXPECT_EQ(key.ulPonteiroComposicao, 1u);
    EXPECT_EQ(key.ulQtdComposicao, 1u);
    EXPECT_EQ(key.cTipoProdutoServico, 'P');
    const REG_CF_PRODUTO_SERVICO_CODIGO code = company.Tables().Get(Catalogo::ProdutoServicoCodigo, 1);
    EXPECT_EQ(LeCampo(code.szCodigo), "7891234567890123");
    EXPECT_EQ(code.ucTipoCodigo, 4);

    CCFDadosEmissorECF emissor;
    ASSERT_OK(road.LeEmissorECF(1, &emissor, 0));
    EXPECT_EQ(emissor.GetNumeroSerial(), "BE0001");
    EXPECT_EQ(emissor.GetNroCaixa(), 3);
    CCFDadosFormaPagto forma;
    ASSERT_OK(road.LeFormaPagto(1, &forma));
    EXPECT_EQ(forma.GetDescricao(), "Dinheiro");
    CCFDadosCliente cliente;
    ASSERT_OK(road.LeCliente(1, &cliente));
    EXPECT_EQ(cliente.GetNome(), "Cliente Um");
    EXPECT_EQ(cliente.GetDescontoSugerido(), 0);
    EXPECT_EQ(cliente.GetTipoPessoa(), 'F');
    const REG_CF_USUARIO_PERMISSAO permission = company.Tables().Get(Catalogo::UsuarioPermissao, 1);
    EXPECT_EQ(permission.cPermissao_ArqEletronicoEspelhoMFD, 1);

    CCFDadosMarcaModelo marca;
    ASSERT_OK(road.LeMarcaModelo(1, &marca));
    EXPECT_EQ(marca.GetCodigo(), "MB");
    EXPECT_EQ(marca.GetDescricao(), "Marca Boa");
    ASSERT_OK(road.LeMarcaModelo(2, &marca));
    EXPECT_EQ(marca.GetDescricao(), "");

    // Only the balance of the control's own branch stayed, now at the first position.
    CCFArray<CCFDadosSaldoEstoque> balances;
    ASSERT_OK(road.BuscaSaldoEstoque({.ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = 1}, &balances));
    ASSERT_EQ(balances.GetSize(), 1);
    EXPECT_EQ(balances[0].GetQuantidadeAtual(), 12.5_cy);
    EXPECT_EQ(balances[0].GetQuantidadeDisponivel(), 12.5_cy);
    EXPECT_EQ(company.Tables().Count(Catalogo::CtrlEstoque), 1u);
}

TEST_F(ErpConversion, ABrandWhoseDescriptionPointsPastItsTextsStopsTheRun) {
    WriteOldErpTables(company, branch);
    WriteOld(folder + "CFMARMOD.DAT", 40, {Old(40).Set(0, int64_t{4096}).Set(8, 501u)});
    EXPECT_EQ(Convert(), MakeResult(0x80043E8C));
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 1);
}

}  // namespace

namespace {

TEST_F(ErpConversion, FromLayoutEightTheStockGainsItsAvailableAndReservedQuantities) {
    const REG_CF_FILIAL shop = company.Tables().Get(Catalogo::Filial, branch);
    const auto erpBranch = static_cast<uint16_t>(shop.ulPonteiroTalvoFilial);
    WriteOld(folder + "CFCTRES.DAT", 24,
             {Old(24).Set(0, branch).Set(4, 2u).Set(8, 1520u).Set(12, 20240105u).Set(16, 93000u).Set(20, erpBranch)});
    WriteOld(folder + "CFSLDES0001.DAT", 112,
             {Old(112)
                  .Set(0, 20.0_cy)
                  .Set(8, 12.5_cy)
                  .Set(16, 7.5_cy)
                  .Set(24, 1.0_cy)
                  .Set(32, 3.25_cy)
                  .Set(40, branch)
                  .Set(44, 1u)
                  .Set(48, erpBranch)});
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = 8; });
    ASSERT_OK(Convert());
    EXPECT_EQ(Versions().usVersaoConexaoTalvo, 9);

    CCFArray<CCFDadosSaldoEstoque> balances;
    ASSERT_OK(company.Server().BuscaSaldoEstoque({.ulPonteiroFilial = branch, .ulPonteiroProdutoServicoChave = 1},
                                                 &balances));
    ASSERT_EQ(balances.GetSize(), 1);
    const auto& balance = balances[0].GetDados();
    EXPECT_EQ(balance.vQuantidadeAtual, 12.5_cy);
    EXPECT_EQ(balance.vQuantidadeDisponivel, 12.5_cy);
    EXPECT_EQ(balance.vQuantidadeBaixada, 7.5_cy);
    EXPECT_EQ(balance.vQuantidadePreBaixadaTalvo, 0);
    EXPECT_EQ(balance.vCustoMedio, 3.25_cy);
    const REG_CF_CTRL_ESTOQUE control = company.Tables().Get(Catalogo::CtrlEstoque, 1);
    EXPECT_EQ(control.ulPonteiroECFAtualizacao, 2u);
    EXPECT_EQ(control.ulNumeroCOOAtualizacao, 1520u);
    EXPECT_EQ(control.ulHoraAtualizacao, 93000u);
    EXPECT_EQ(control.usPonteiroTalvoFilial, erpBranch);
    EXPECT_EQ(control.ulDataReducaoZ, 0u);
}

}  // namespace

namespace {

TEST_F(ErpConversion, FromLayoutFourAProductKeepsItsLongNameAndItsCodeItsSixteenCharacters) {
    const std::string name(119, 'N');
    // Layout 4 products, with their compositions where layout 6 still has them.
    WriteOld(folder + "CFPROSRV.DAT", 336,
             {Old(336)
                  .Set(0, 5.0_cy)
                  .Set(16, 301u)
                  .Set(64, 10u)
                  .Set(100, 3u)
                  .Text(144, name)
                  .Text(264, "22030000")
                  .Set(282, uint8_t{'P'})});
    WriteOld(folder + "CFPSCODI.DAT", 24, {Old(24).Set(0, 1u).Text(4, "ABCDEFGHIJKLMNOP").Set(20, uint8_t{4})});
    WriteOld(folder + "CFPSINFI.DAT", 40, {});
    WriteOld(folder + "CFPSCHAV.DAT", 16,
             {Old(16).Set(0, 1u).Set(8, uint16_t{1}), Old(16).Set(0, 1u).Set(8, uint16_t{2})});
    std::string branches(752, '\0');
    for (uint32_t i = 1; i <= branch; ++i)
        branches += Old(752).Text(38, "Loja").Text(476, "SC").bytes_;
    WriteTestFile(folder + "CFFILIAL.DAT", branches);
    WriteTestFile(folder + "CFEMPRES.DAT", Old(512).Text(14, "Loja de Teste Ltda").bytes_);
    WriteOld(folder + "CFCLIENT.DAT", 520, {});
    WriteOld(folder + "CFCTRES.DAT", 24, {});
    SetVersions([](REG_CF_VERSAO& version) { version.usVersaoConexaoTalvo = 4; });
    ASSERT_OK(Convert());

    const REG_CF_PRODUTO_SERVICO product = company.Tables().Get(Catalogo::ProdutoServico, 1);
    EXPECT_EQ(LeCampo(product.szNomeProdutoServico), name);
    EXPECT_EQ(LeCampo(product.szCodigoNCM), "22030000");
    EXPECT_EQ(product.cTipoProdutoServico, 'P');
    EXPECT_TRUE(TemSeloValido(product));
    const REG_CF_PRODUTO_SERVICO_CODIGO code = company.Tables().Get(Catalogo::ProdutoServicoCodigo, 1);
    EXPECT_EQ(LeCampo(code.szCodigo), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(code.ucTipoCodigo, 4);
    // Both grade combinations of the product get its one composition list.
    for (const uint32_t key : {1u, 2u}) {
        const REG_CF_PRODUTO_SERVICO_CHAVE read = company.Tables().Get(Catalogo::ProdutoServicoChave, key);
        EXPECT_EQ(read.ulPonteiroComposicao, 10u);
        EXPECT_EQ(read.ulQtdComposicao, 3u);
        EXPECT_EQ(read.usPonteiroTalvoItemGrade1, key);
    }
    const REG_CF_FILIAL shop = company.Tables().Get(Catalogo::Filial, branch);
    EXPECT_EQ(LeCampo(shop.szRazaoSocial), "Loja");
    EXPECT_EQ(LeCampo(shop.szEstado), "SC");
    EXPECT_EQ(LeCampo(shop.szNomeFantasia), "");
    EXPECT_TRUE(TemSeloValido(shop));
}

}  // namespace
