// The method tables of the host's interfaces: a client built elsewhere calls a method by its slot, so the slots run
// without a gap from Inicializa and Finaliza to the count of the type library, and each method keeps its own slot.

#include <gmock/gmock.h>

#include "base/text/Formata.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

namespace {

// What one service interface declares, reduced to plain values, so that interfaces of different
// types can stand in one array and go through the same loop.
struct Table {
    std::string_view name;
    std::vector<uint16_t> slots;  // as listed, after Inicializa and Finaliza
    // The slot of FuncaoGenerica, kept apart from the list because its place differs: it closes
    // the table in four of the interfaces and opens it, at slot 3, in the other three.
    uint16_t generic;
};

// The in-process methods, of number 0, have no slot.
template <class... Metodos>
std::vector<uint16_t> Slots(ListaMetodos<Metodos...>) {
    // The fold below joins its steps with the comma operator, which runs left to right, so the
    // slots come out in the order of the list and are not sorted. That lets a comparison catch a
    // method listed out of place. Both arms of the conditional must be void: push_back already is,
    // and void() is the arm that does nothing for number 0. Numbers 3, 0, 5 give {3, 5}.
    std::vector<uint16_t> slots;
    ((Metodos::numero != 0 ? slots.push_back(Metodos::numero) : void()), ...);
    return slots;
}

// S is the service class; InterfaceDe<S> supplies both the list of its methods and the class
// description that the name is taken from.
template <class S>
Table TableOf() {
    using Metodos = typename InterfaceDe<S>::Metodos;
    // Metodos() only makes a value whose type carries the list, for Slots to deduce its pack from
    // and for BuscaMetodo to search. The generic method is looked up by its member pointer, not by
    // position, so the result holds wherever the list puts it.
    return {InterfaceDe<S>::classe.nome, Slots(Metodos()), BuscaMetodo<&S::FuncaoGenerica>(Metodos()).numero};
}

// From 3 to `count`, but for the reserved ones.
std::vector<uint16_t> Expected(uint16_t count, std::vector<uint16_t> reserved = {}) {
    // The count is the number of the last slot, not the size of the result: Expected(45) holds the
    // 43 slots from 3 to 45, and a count below 3 gives an empty list.
    std::vector<uint16_t> slots;
    // Slots 1 and 2 belong to Inicializa and Finaliza, which the method lists leave out.
    for (uint16_t slot = 3; slot <= count; ++slot) {
        // A reserved slot is left as a hole, and the ones after it keep their numbers.
        // Expected(81, {4}) gives 3, 5, 6 and so on to 81, which is 78 slots.
        if (std::ranges::find(reserved, slot) == reserved.end())
            slots.push_back(slot);
    }
    return slots;
}

// A method of the type library, and the slot at which its interface serves it (0 for none).
struct Named {
    // Spelled by the macro N from the same token that forms the member pointer, so the name and
    // the slot can't come from different methods, and a misspelled one doesn't compile. The view
    // refers to a string literal, which lives as long as the program.
    std::string_view method;
    uint16_t slot;
};

// Funcao is declared auto so that member functions of any signature fit. The member must not be
// overloaded, because its address would then be ambiguous here.
template <class S, auto Funcao>
constexpr uint16_t SlotOf() {
    // The search goes by the identity of the member pointer, so the number follows the method even
    // when the list is reordered.
    return BuscaMetodo<Funcao>(typename InterfaceDe<S>::Metodos()).numero;
}

// clang-format off
#define N(S, method) Named{#method, SlotOf<S, &S::method>()}
// clang-format on

using Mestre = CServidorMestre;
using Talvo = CServidorConexaoTalvo;
using Cupom = CServidorCupomFiscal;
using Mapa = CServidorMapaResumo;
using PVDAV = CServidorPVDAV;
using Relatorios = CServidorRelatorios;
using Integracao = CServidorIntegracao;

// Compares the numbers alone, in list order: a gap, a repeated slot, a slot past the end or two
// entries out of order all make the vectors differ.
TEST(Interfaces, HaveEverySlotOfTheTypeLibraryInOrder) {
    const struct {
        Table table;
        std::vector<uint16_t> slots;
        // Stated by hand for each interface and not derived from the slots, since neither the
        // first nor the last slot would be right for all of them.
        uint16_t generic;
    } cases[] = {
        {TableOf<CServidorMestre>(), Expected(45), 45},      {TableOf<CServidorConexaoTalvo>(), Expected(81, {4}), 81},
        {TableOf<CServidorCupomFiscal>(), Expected(22), 22}, {TableOf<CServidorMapaResumo>(), Expected(14), 3},
        {TableOf<CServidorPVDAV>(), Expected(13), 13},       {TableOf<CServidorRelatorios>(), Expected(12), 3},
        {TableOf<CServidorIntegracao>(), Expected(17), 3},
    };
    // These are expectations that don't stop the test, so one run reports on all the interfaces.
    for (const auto& [table, slots, generic] : cases) {
        EXPECT_EQ(table.slots, slots) << table.name;
        EXPECT_EQ(table.generic, generic) << table.name;
    }
}

// Two methods that changed places would keep the slots without a gap: each is found by its name.
TEST(Interfaces, ServeEachMethodAtTheSlotOfTheTypeLibrary) {
    // Each row pairs two lists by index: the method at position i must be served at slots[i]. In
    // the first row LeVersao meets 3 and FazConversao 4, down to FuncaoGenerica at 45. In the
    // second, with 4 reserved, AtualizaDados meets 3 and GravaInformacoesECF 5.
    const struct {
        std::string_view name;
        // The order written here is what is being checked, so a new method goes in at the place of
        // its slot, and the count given to Expected grows with it.
        std::vector<Named> methods;  // in the type library's order
        std::vector<uint16_t> slots;
    } cases[] = {
        {"CServidorMestre",
         {N(Mestre, LeVersao),
          N(Mestre, FazConversao),
          N(Mestre, GravaMestre),
          N(Mestre, LeMestre),
          N(Mestre, GravaMestreAuxiliar),
          N(Mestre, LeMestreAuxiliar),
          N(Mestre, GravaMestreFilial),
          N(Mestre, LeMestreFilial),
          N(Mestre, GetMestre),
          N(Mestre, AtualizaDataSincronizacao),
          N(Mestre, BuscaMonitoramentoSincronizacao),
          N(Mestre, LeCredenciamentoPAF),
          N(Mestre, LeCRZEnvioFisco),
          N(Mestre, AtualizaCRZEnvioFisco),
          N(Mestre, BuscaImpressoras),
          N(Mestre, GravaTrocaOperador),
          N(Mestre, LePonteirosTrocaOperador),
          N(Mestre, BuscaPonteirosTrocaOperador),
          N(Mestre, BuscaTrocaOperador),
          N(Mestre, GravaListaTrocaOperador),
          N(Mestre, GravaDataAtualizacoes),
          N(Mestre, LeControleECF),
          N(Mestre, GravaControleECF),
          N(Mestre, GravaListaControleECF),
          N(Mestre, BuscaLogCOO),
          N(Mestre, GravaAtalhos),
          N(Mestre, BuscaAtalhos),
          N(Mestre, GravaExportacao),
          N(Mestre, BuscaPonteirosExportacao),
          N(Mestre, BuscaExportacao),
          N(Mestre, LePonteirosExportacao),
          N(Mestre, ExcluirExportacao),
          N(Mestre, LeVersaoSistema),
          N(Mestre, BuscaListaArquivos),
          N(Mestre, BuscaListaArquivosRDZFISCO),
          N(Mestre, CFFileTransfer_Write),
          N(Mestre, CFFileTransfer_Read),
          N(Mestre, CFFileTransfer_Delete),
          N(Mestre, ExecutaCheck),
          N(Mestre, ExecutaAtualizaInfoFiscal),
          N(Mestre, GravaParametrosIntegracaoZafirela),
          N(Mestre, LeParametrosIntegracaoZafirela),
          N(Mestre, FuncaoGenerica)},
         Expected(45)},
        {"CServidorConexaoTalvo",
         {N(Talvo, AtualizaDados),
          N(Talvo, GravaInformacoesECF),
          N(Talvo, ExisteNumeroCaixaECF),
          N(Talvo, BuscaListaBaseDados),
          N(Talvo, FazLogin),
          N(Talvo, RazaoSocial),
          N(Talvo, EncerraSessao),
          N(Talvo, LeEmpresa),
          N(Talvo, ExisteFilial),
          N(Talvo, LeFilial),
          N(Talvo, BuscaFiliais),
          N(Talvo, GetLogoFilial),
          N(Talvo, GetCertificadoFilial),
          N(Talvo, LeUsuario),
          N(Talvo, BuscaUsuario),
          N(Talvo, GravaPermissaoUsuario),
          N(Talvo, LePermissaoUsuario),
          N(Talvo, ExisteVendedor),
          N(Talvo, LeVendedor),
          N(Talvo, BuscaVendedores),
          N(Talvo, ExisteCliente),
          N(Talvo, LeCliente),
          N(Talvo, BuscaClientes),
          N(Talvo, GetFornecedor),
          N(Talvo, ExisteTabelaPreco),
          N(Talvo, LeTabelaPreco),
          N(Talvo, BuscaTabelasPreco),
          N(Talvo, GetPrecoUnitarioVenda),
          N(Talvo, ExisteProdutoServico),
          N(Talvo, LeProdutoServico),
          N(Talvo, BuscaProdutoServico),
          N(Talvo, BuscaProdutoServicoPorCategoria),
          N(Talvo, BuscaPonteirosProdutoServico),
          N(Talvo, ExisteClassificacaoProdutoServico),
          N(Talvo, LeClassificacaoProdutoServico),
          N(Talvo, BuscaClassificacaoProdutoServico),
          N(Talvo, BuscaPonteirosClassificacaoProdutoServico),
          N(Talvo, ExisteFormaPagto),
          N(Talvo, LeFormaPagto),
          N(Talvo, BuscaFormasPagto),
          N(Talvo, ExisteCondicaoPagto),
          N(Talvo, LeCondicaoPagto),
          N(Talvo, BuscaCondicaoPagto),
          N(Talvo, BuscaSaldoEstoque),
          N(Talvo, BuscaSaldoLoteEstoque),
          N(Talvo, BuscaLoteEstoque),
          N(Talvo, MovimentaSaldoEstoque),
          N(Talvo, LeUnidadeMedida),
          N(Talvo, LeEmissorECF),
          N(Talvo, LeEmissorECFFromSerial),
          N(Talvo, BuscaPonteirosEmissorECF),
          N(Talvo, LePonteirosEmissorECF),
          N(Talvo, BuscaEmissorECF),
          N(Talvo, AtualizaSaldoEstoque),
          N(Talvo, AtualizaUltimaRDZ),
          N(Talvo, AtualizaMesAnoEstoqueEnvioFisco),
          N(Talvo, LeCtrlEstoque),
          N(Talvo, BuscaSaldoEstoquePeriodo),
          N(Talvo, ExisteMensagem),
          N(Talvo, LeMensagem),
          N(Talvo, BuscaMensagem),
          N(Talvo, LeEquipamento),
          N(Talvo, ExisteEquipamento),
          N(Talvo, BuscaEquipamentos),
          N(Talvo, LeMarcaModelo),
          N(Talvo, ExisteMarcaModelo),
          N(Talvo, BuscaMarcaModelo),
          N(Talvo, LeNaturezaOperacao),
          N(Talvo, AtualizaEmissorECF),
          N(Talvo, BuscaListaNotaFiscal),
          N(Talvo, GetDadosAtoCotepe),
          N(Talvo, LeCategoriaProduto),
          N(Talvo, ExisteCategoriaProduto),
          N(Talvo, BuscaCategoriaProduto),
          N(Talvo, LeConfiguracoes),
          N(Talvo, GetPosicaoFinanceira),
          N(Talvo, GetLimiteCredito),
          N(Talvo, FuncaoGenerica)},
         Expected(81, {4})},
        {"CServidorCupomFiscal",
         {N(Cupom, BuscaPonteiros),
          N(Cupom, BuscaCupomFiscal),
          N(Cupom, LePonteiros),
          N(Cupom, LeUltimoCupomFiscalEmitido),
          N(Cupom, Grava),
          N(Cupom, GravaLista),
          N(Cupom, GravarDadosNotaFiscal),
          N(Cupom, Remove),
          N(Cupom, AcumulaMovimentoCaixa),
          N(Cupom, BuscaListaMovimentoCaixa),
          N(Cupom, GravaListaMovimentoCaixa),
          N(Cupom, BuscaListaValorFormaPagamento),
          N(Cupom, BuscaListaChequeRecebido),
          N(Cupom, GravaListaRetiradaCheque),
          N(Cupom, GravaIntegracaoNotaFiscal),
          N(Cupom, GravaIntegracaoNFCe),
          N(Cupom, AtualizaStatusIntegracao),
          N(Cupom, DesfazIntegracaoNotaFiscal),
          N(Cupom, GravaIntegradoIntranetZafirela),
          N(Cupom, FuncaoGenerica)},
         Expected(22)},
        {"CServidorMapaResumo",
         {N(Mapa, FuncaoGenerica), N(Mapa, Grava), N(Mapa, GravaLista), N(Mapa, GravaListaSincronizacao),
          N(Mapa, BuscaPonteiros), N(Mapa, BuscaMapaResumo), N(Mapa, LePonteiros), N(Mapa, AtualizaStatusIntegracao),
          N(Mapa, ImprimeMapaResumo), N(Mapa, BuscaNumeroRelatorioMap), N(Mapa, GravaImpressaoMapaResumo),
          N(Mapa, BuscaStatusSincronizacao)},
         Expected(14)},
        {"CServidorPVDAV",
         {N(PVDAV, BuscaPonteiros), N(PVDAV, LePonteiros), N(PVDAV, BuscaPVDAV), N(PVDAV, Grava),
          N(PVDAV, RelacionaCupom), N(PVDAV, AlteraSituacao), N(PVDAV, AdquirePVDAV), N(PVDAV, ImprimeDAV),
          N(PVDAV, BuscaListaDAVsSubstituidos), N(PVDAV, BuscaQuantidadesPreBaixadas), N(PVDAV, FuncaoGenerica)},
         Expected(13)},
        {"CServidorRelatorios",
         {N(Relatorios, FuncaoGenerica), N(Relatorios, RelatorioCuponsEmitidos), N(Relatorios, RelatorioMapaResumo),
          N(Relatorios, RelatorioLogCOO), N(Relatorios, RelatorioTotalizadores), N(Relatorios, RelatorioTrocaOperador),
          N(Relatorios, RelatorioTotalizadoresAliquotas), N(Relatorios, RelatorioTotalVendas),
          N(Relatorios, RelatorioTransacoesTEF), N(Relatorios, RelatorioPagamentosPorCupom)},
         Expected(12)},
        {"CServidorIntegracao",
         {N(Integracao, FuncaoGenerica), N(Integracao, GeraNotaFiscal), N(Integracao, GeraNFCe),
          N(Integracao, GeraIntegracaoPVDAV), N(Integracao, GeraIntegracaoMapaResumo),
          N(Integracao, GeraIntegracaoCupomFiscal), N(Integracao, LeRegistroIntegracao),
          N(Integracao, GerarArquivoConvenio5795), N(Integracao, GerarArquivoCotepe0908),
          N(Integracao, GerarArquivoXMLReducaoZ), N(Integracao, GerarArquivoXMLEstoque),
          N(Integracao, AssinarArquivosXMLReducaoZ), N(Integracao, EnviarArquivosXMLReducaoZ),
          N(Integracao, EnviarArquivosXMLEstoque), N(Integracao, GeraIntegracaoMultipla)},
         Expected(17)},
    };
    for (const auto& [name, methods, slots] : cases) {
        // The loop below indexes slots by the position in methods, so the sizes must agree first.
        // A mismatch ends the whole test, and the interfaces after this one are not compared.
        ASSERT_EQ(methods.size(), slots.size()) << name;
        // Each entry joins a name with its number, such as "LeVersao 3", so a failure shows which
        // method moved and where to, and one comparison covers the whole interface.
        std::vector<std::string> served, expected;
        for (size_t i = 0; i < methods.size(); ++i) {
            // The name is copied into a std::string because %s needs text that ends in a null,
            // which a string_view doesn't promise. The temporary lives until the end of the full
            // expression, so the pointer holds during the call.
            served.push_back(Formata("%s %u", std::string(methods[i].method).c_str(), methods[i].slot));
            expected.push_back(Formata("%s %u", std::string(methods[i].method).c_str(), slots[i]));
        }
        EXPECT_EQ(served, expected) << name;
    }
}

#undef N

// Checked while compiling: the name is the class and the member alone, without the return type,
// the parameters or the leading ampersand.
static_assert(NomeMetodo<&CServidorPVDAV::Grava>() == "CServidorPVDAV::Grava");

// Each listed method is named by its own class and member, once, so that a sweep or a trace can tell which it met.
template <class S>
std::vector<std::string> NamesOf(std::string_view classe) {
    // The function returns a value, so its checks have to be EXPECT: a failing ASSERT returns
    // without one and wouldn't compile here. A wrong name is reported and still collected.
    std::vector<std::string> names;
    for (const DescricaoMetodo& metodo : kMetodosDe<S>) {
        EXPECT_TRUE(metodo.listado);
        // The "::" belongs to the prefix, so that a class whose name merely begins with the
        // expected one doesn't pass.
        EXPECT_TRUE(metodo.nome.starts_with(std::string(classe) + "::")) << metodo.nome;
        names.emplace_back(metodo.nome);
    }
    return names;
}

// NamesOf checks the class part of each name as it collects them; the loop then looks for repeats
// within one interface. Classes may share a member name, as Grava does in CServidorCupomFiscal and
// CServidorPVDAV.
TEST(Interfaces, NameEachMethodOnceWithItsClass) {
    for (const auto& names :
         {NamesOf<Mestre>("CServidorMestre"), NamesOf<Talvo>("CServidorConexaoTalvo"),
          NamesOf<CServidorCupomFiscal>("CServidorCupomFiscal"), NamesOf<CServidorMapaResumo>("CServidorMapaResumo"),
          NamesOf<CServidorPVDAV>("CServidorPVDAV"), NamesOf<CServidorRelatorios>("CServidorRelatorios"),
          NamesOf<CServidorIntegracao>("CServidorIntegracao")}) {
        // A sorted copy, because adjacent_find compares neighbours only: a repeat is found only
        // once equal names stand side by side.
        std::vector<std::string> sorted = names;
        std::ranges::sort(sorted);
        // The message is evaluated only when the check fails, and then the iterator points at the
        // repeated name; on success it would be end(), which must not be dereferenced.
        EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << *std::ranges::adjacent_find(sorted);
    }
}

}  // namespace
