// The tables of the ERP in their first layouts, converted through every step and read back through the ERP-connection
// service.

#include "base/CampoTexto.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegEmpresa.h"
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

// Every table in the layout that the first step of the family that changes it reads.
void WriteOldErpTables(TestCompany& company, uint32_t branch) {
    const std::string folder = company.Folder();
    const REG_CF_USUARIO user = company.Tables().Get(Catalogo::Usuario, 1);
    WriteOld(folder + "CFUSUARI.DAT", 128,
             {Old(128)
                  .Set(0, user.ulPonteiroTalvoUsuario)
                  .Set(4, user.ulPonteiroFiliais)
                  .Set(8, user.usQuantidadeFiliais)
                  .Text(10, VeCampo(user.szApelido))
                  .Text(28, "Ana Souza")
                  .Set(68, user.szSenha)
                  .Set(87, uint8_t{1})});
    const REG_CF_FILIAL shop = company.Tables().Get(Catalogo::Filial, branch);
    std::vector<Old> branches(branch, Old(752));
    branches[branch - 1]
        .Set(0, shop.ulPonteiroTalvoFilial)
        .Text(32, "MTZ")
        .Text(38, "Loja de Teste Ltda")
        .Text(228, "12345678000195")
        .Text(476, "SC")
        .Text(516, "Dono");
    std::string file(752, '\0');
    for (const Old& record : branches)
        file += record.bytes_;
    WriteTestFile(folder + "CFFILIAL.DAT", file);
    WriteTestFile(folder + "CFEMPRES.DAT", Old(512).Text(14, "Loja de Teste Ltda").Set(12, uint16_t{9}).bytes_);

    // A brand whose code came in its record.
    CCFArqDyn texts;
    int64_t description = 0;
    ASSERT_OK(texts.AbrirCriando(folder + "CFMARTXT.DAT", ModoArquivo::Gravacao));
    ASSERT_OK(texts.Grava(description, "Marca Boa"));
    ASSERT_OK(texts.Fechar());
    WriteOld(folder + "CFMARMOD.DAT", 40,
             {Old(40).Set(0, description).Set(8, 501u).Set(12, uint8_t{1}).Text(14, "MB"),
              Old(40).Set(8, 502u).Set(12, uint8_t{2})});

    const std::string name(119, 'N');
    WriteOld(folder + "CFPROSRV.DAT", 240,
             {Old(240)
                  .Set(0, 5.0_cy)
                  .Set(16, 301u)
                  .Set(64, 7u)  // the first composition, in layout 2
                  .Set(96, 3u)  // and their number
                  .Text(106, name.substr(0, 51))
                  .Text(158, "22030000")
                  .Set(176, uint8_t{'P'})});
    WriteOld(folder + "CFPSCHAV.DAT", 16, {Old(16).Set(0, 1u).Set(4, 301u).Set(14, uint8_t{'P'})});
    WriteOld(folder + "CFPSCODI.DAT", 24, {Old(24).Set(0, 1u).Text(4, "7891234567890123").Set(20, uint8_t{4})});
    WriteOld(folder + "CFPSINFI.DAT", 40, {Old(40).Set(0, branch).Set(12, uint16_t{4})});
    WriteOld(folder + "CFECFCAB.DAT", 240,
             {Old(240).Set(0, 601u).Set(8, branch).Set(36, uint16_t{3}).Text(101, "BE0001").Text(171, "01.00")});
    WriteOld(folder + "CFFRMPGT.DAT", 128, {Old(128).Set(0, 701u).Text(4, "DIN").Text(16, "Dinheiro")});
    WriteOld(folder + "CFUSUPRM.DAT", 256, {Old(256).Set(0, 1u).Set(4, uint8_t{1}).Set(237, uint8_t{1})});
    WriteOld(folder + "CFCLIENT.DAT", 520,
             {Old(520).Set(0, 801u).Text(48, "98765432100").Text(80, "Cliente Um").Set(462, uint8_t{'F'})});
    // The control of the branch's stock, whose file holds a balance of another branch too.
    WriteOld(folder + "CFCTRES.DAT", 24, {Old(24).Set(0, branch).Set(20, uint16_t(shop.ulPonteiroTalvoFilial))});
    WriteOld(folder + "CFSLDES0001.DAT", 104,
             {Old(104).Set(8, 12.5_cy).Set(32, branch + 1).Set(36, 1u).Set(40, uint16_t{9}),
              Old(104).Set(8, 12.5_cy).Set(32, branch).Set(36, 1u).Set(40, uint16_t(shop.ulPonteiroTalvoFilial))});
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
    EXPECT_EQ(key.ulPonteiroComposicao, 7u);
    EXPECT_EQ(key.ulQtdComposicao, 3u);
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
