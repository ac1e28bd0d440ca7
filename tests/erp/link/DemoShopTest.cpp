// The demo shop, as the library serves it.

#include "erp/records/CFDFDadosCategoria.h"
#include "erp/records/CFDFDadosCliente.h"
#include "erp/records/CFDFDadosCondicaoPagto.h"
#include "erp/records/CFDFDadosConfiguracoes.h"
#include "erp/records/CFDFDadosEmissorECF.h"
#include "erp/records/CFDFDadosEquipamento.h"
#include "erp/records/CFDFDadosFilial.h"
#include "erp/records/CFDFDadosFormaPagto.h"
#include "erp/records/CFDFDadosMarcaModelo.h"
#include "erp/records/CFDFDadosMensagem.h"
#include "erp/records/CFDFDadosNaturezaOperacao.h"
#include "erp/records/CFDFDadosPosicaoFinanceira.h"
#include "erp/records/CFDFDadosProdutoGrade.h"
#include "erp/records/CFDFDadosProdutoServico.h"
#include "erp/records/CFDFDadosTabelaPreco.h"
#include "erp/records/CFDFDadosUnidadeMedida.h"
#include "erp/records/CFDFDadosUsuario.h"
#include "erp/records/CFDFDadosVendedor.h"
#include "sim/ecf/core/State.h"
#include "sim/erp/Company.h"
#include "tests/erp/link/ErpTest.h"

namespace {

// Fetches from the library with the session that the base opened, and puts the library's own
// message into the test's output when a call fails.
class DemoShop : public ErpTest {
protected:
    // The getter is passed as a pointer to member, so one function serves the tables whose getters
    // share this signature, and D follows from the argument. The list is returned by value: a test
    // that reads an element straight from the call must do so within the same expression, or copy
    // it.
    template <class D>
    CCFArray<D> List(bool (CConexaoTalvo::*get)(CCFArray<D>*, CCFDadosErro*)) {
        CCFArray<D> list;
        EXPECT_TRUE((link.*get)(&list, &error)) << error.GetMensagemErro();
        return list;
    }

    // The kind belongs to the request: services such as the delivery are asked for with 'S', and
    // the default asks for products.
    CCFDFDadosProdutoServico Item(uint32_t key, uint8_t kind = 'P') {
        const CCFArray<uint32_t> keys{key};
        CCFArray<CCFDFDadosProdutoServico> items;
        EXPECT_TRUE(link.LeListaProdutoServico(&keys, &items, 0, kind, &error)) << error.GetMensagemErro();
        return items[0];
    }
};

// The two modulo-11 digits of a CPF or a CNPJ.
bool HasValidCheckDigits(std::string_view id) {
    // The first pass covers the digits before the two check digits and tests the first of them.
    // The second pass includes that one and tests the last. The text must be digits only and at
    // least two long, or the unsigned lengths wrap round.
    for (const size_t length : {id.size() - 2, id.size() - 1}) {
        int sum = 0;
        // Weights run from the right, starting at 2. In a CNPJ, which has 14 digits, they start
        // again at 2 after 9; in a CPF they go on to 10 in the first pass and 11 in the second.
        for (size_t i = 0; i < length; ++i)
            sum += (id[length - 1 - i] - '0') * (2 + (id.size() == 14 ? i % 8 : i));
        // A sum of 162 leaves 8 when divided by 11, so the digit must be 3. Remainders of 0 and 1
        // both ask for the digit 0.
        if (id[length] - '0' != (sum % 11 < 2 ? 0 : 11 - sum % 11))
            return false;
    }
    return true;
}

TEST_F(DemoShop, EveryTableIsServedWithItsChildren) {
    // The fixed positions below rely on the order of the demo company's tables. One value is read
    // from each, often from a child list, so a table that lost its children would fail here.
    EXPECT_EQ(List(&CConexaoTalvo::GetListaFiliais)[1].GetBairro(), "Lagoa da Conceição");
    EXPECT_EQ(List(&CConexaoTalvo::GetListaUsuarios)[0].GetRefFilialAtiva(1).GetPonteiroFilial(),
              demo::kSecondBranch.key);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaVendedores)[0].GetCodigo(), demo::kSeller.code);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaFormasPagto)[2].GetPonteiroAdminSacado(), demo::kCardOperator.key);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaCondicaoPagto)[2].GetRefParcela(3).GetQuantDias(), 90u);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaMensagem)[0].GetCodigoMensagem(), demo::kThankYouMessage.code);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaUnidadeMedida)[1].GetCasasDecimais(), 3);
    EXPECT_EQ(List(&CConexaoTalvo::GetListaGradeProduto)[0].GetRefItem(1).GetDescricaoItemGrade(), "Médio");
    EXPECT_EQ(List(&CConexaoTalvo::GetListaCategoria)[0].GetDescricao(), "Alimentação");
    EXPECT_EQ(List(&CConexaoTalvo::GetListaEquipamentos)[0].GetDescricao(), "Congelador cedido em comodato");
    EXPECT_EQ(List(&CConexaoTalvo::GetListaMarcaModelo)[1].GetCodigo(), "PF-300");
    EXPECT_EQ(Item(demo::kShirt.key).GetRefGrade(2).GetCodigoGTIN(), demo::kShirtMediumWhite.gtin);
    EXPECT_EQ(Item(demo::kBasket.key).GetRefComposicao(1).GetQuantidade(), 2_cy);
    EXPECT_EQ(Item(demo::kDelivery.key, 'S').GetRefISS(0).GetAliquotaISS(), 5_cy);

    CCFDFDadosConfiguracoes settings;
    ASSERT_TRUE(link.GetConfiguracoes(&settings, &error));
    EXPECT_EQ(settings.GetFonteVlrAproxTributos(), "IBPT");

    const REG_DFCF_FILTRO_NATUREZA_OPERACAO_V08 filter{.PonteiroFilial = demo::kSecondBranch.key,
                                                       .Classificacao = "5933"};
    CCFDFDadosNaturezaOperacao nature;
    ASSERT_TRUE(link.GetNaturezaOperacao(&filter, &nature, &error));
    // The nature found for classification 5933 in the second branch must be the very one that the
    // branch names for its services, which ties the two tables together.
    EXPECT_EQ(nature.GetPonteiroNatureza(), List(&CConexaoTalvo::GetListaFiliais)[1].GetPonteiroCFOPServico());

    const REG_DFCF_FILTRO_POSICAO_FINANCEIRA_V09 customer{demo::kCustomer.key};
    CCFDFDadosPosicaoFinanceira position;
    ASSERT_TRUE(link.GetPosicaoFinanceira(&customer, &position, &error));
    EXPECT_EQ(position.GetVlrDisponivel(), 400_cy);
    EXPECT_EQ(position.GetQuantidadeTitulo(), 1);
}

TEST_F(DemoShop, TheNamedItemsAreThoseOfTheFile) {
    // Tests elsewhere take keys, codes and prices from these constants. This loop keeps the
    // constants equal to what the library serves from the company's data.
    for (const demo::Item& named :
         {demo::kRice, demo::kCoffee, demo::kDetergent, demo::kSoda, demo::kEggs, demo::kCheese, demo::kBread,
          demo::kShirt, demo::kBasket, demo::kWine, demo::kBook}) {
        const CCFDFDadosProdutoServico item = Item(named.key);
        EXPECT_EQ(item.GetCodigoProdutoServico(), named.code);
        EXPECT_EQ(item.GetCodigoBarrasProdutoServico(), named.barCode);
        EXPECT_EQ(item.GetCodigoGTIN(), named.gtin);
        EXPECT_EQ(item.GetValorUnitario(), named.price);
    }
}

TEST_F(DemoShop, TaxNumbersHaveValidCheckDigits) {
    erp::Generate({.customers = 200});
    const CCFArray<uint32_t> keys = List(&CConexaoTalvo::GetListaPonteirosClientes);
    CCFArray<CCFDFDadosCliente> customers;
    ASSERT_TRUE(link.LeListaClientes(&keys, 0, &customers, &error));
    // The generated customers come on top of the demo's own, hence more than 200.
    ASSERT_GT(customers.size(), 200u);
    for (const CCFDFDadosCliente& customer : customers) {
        // The walk-in customer needs no valid number. It is tested first, so that
        // HasValidCheckDigits is not called with its text.
        const bool anonymous = customer.GetPonteiroCliente() == demo::kWalkInCustomer.key;
        EXPECT_TRUE(anonymous || HasValidCheckDigits(customer.GetCnpjCpf())) << customer.GetNome();
    }
    for (const CCFDFDadosFilial& branch : List(&CConexaoTalvo::GetListaFiliais))
        EXPECT_TRUE(HasValidCheckDigits(branch.GetCnpjCpf()));
}

TEST_F(DemoShop, ItsPrinterIsTheSimulatedOne) {
    // A simulated printer in its default state. The demo shop's data has to agree with it, or a
    // till would find another printer than the one registered.
    const sim::ecf::State device;
    const CCFDFDadosEmissorECF printer = List(&CConexaoTalvo::GetListaEmissorECF)[0];
    EXPECT_EQ(printer.GetNumeroSerial(), device.identity.serial);
    EXPECT_EQ(demo::kPrinter.serial, device.identity.serial);
    EXPECT_EQ(demo::kMainBranch.taxId, device.identity.cnpj);
    // The count is asserted because the loop reads the ERP's rates by the device's positions.
    ASSERT_EQ(printer.GetQuantidadeAliquota(), std::ssize(device.rates));
    for (size_t i = 0; i < device.rates.size(); ++i) {
        const auto [hundredths, service] = device.rates[i];
        // The device keeps its rates in hundredths: 1800 there is 18 in the ERP.
        EXPECT_EQ(printer.GetRefAliquota(i).GetAliquota(), hundredths * 0.01_cy);
        EXPECT_EQ(printer.GetRefAliquota(i).GetTipoAliquota(), service);
    }
}

TEST_F(DemoShop, AMistakeInTheFileFailsTheCall) {
    // 65'536 is one more than 16 bits hold, so it must be refused and not wrap to 0. The other two
    // cases are a field called Razao and a bare number for Codigo.
    for (const auto& [field, value] :
         {std::pair<const char*, erp::Json>{"Razao", "x"}, {"PonteiroCFOPProduto", 65'536}, {"Codigo", 1}}) {
        // Starts again from the unchanged company, so that only this round's mistake is in it.
        erp::Install();
        erp::Change([field = field, value = value](erp::Json& company) { company["branches"][1][field] = value; });
        CCFArray<CCFDFDadosFilial> branches;
        EXPECT_FALSE(link.GetListaFiliais(&branches, &error)) << field;
        EXPECT_EQ(error.GetHr(), E_FAIL);
    }
}

TEST(ObjetosERP, AProductCrossesItsRecordAndSurvivesBeingCopiedFromItself) {
    CCFDFDadosProdutoServico product;
    product.SetNomeProdutoServico("Pão");
    product.GetPtrListaPIS()->SetSize(3);
    // The argument lives in the list that is about to grow, as do the sources of the next two
    // calls. A copy that cleared or moved its target first would lose the content.
    product.AdicionaPIS(product.GetRefPIS(0));
    product.SetListaPIS(product.GetRefListaPIS());
    product.Copiar(&product);

    CCFDono<REG_DFCF_PRODUTO_SERVICO_V09> record(product);
    // The 4 bytes are the three characters of the name, one byte each, and the terminator. The 4
    // PIS entries are the three set by SetSize and the one added. An empty list is a null pointer.
    EXPECT_EQ(std::tuple(record.QtdBytesNomeProdutoServico, record.QuantidadePIS, record.ListaCOFINS),
              std::tuple(4, 4u, nullptr));
    // Loading has to take a count without a pointer as an empty list. The copy then equals the
    // product, which has no ICMS entries.
    record.QuantidadeICMS = 5;  // without a list
    CCFDFDadosProdutoServico copy;
    copy.CopiarDe(&record);
    EXPECT_EQ(copy, product);
}

}  // namespace
