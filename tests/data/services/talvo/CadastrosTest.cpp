// The look-ups of registers, through the facade, on tables written by hand.

#include <map>
#include <numeric>

#include <gmock/gmock.h>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/CFArqMarca.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "tests/data/services/talvo/RegistersFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/StoredRecords.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Positions = std::vector<uint32_t>;

// The positions of what a search of the facade finds.
template <class D, class Filter, class... Rest>
Positions Found(CCFAcesso& data, HRESULT (CCFAcesso::*search)(const Filter&, CCFArray<D>*, Rest...),
                uint32_t (D::*position)() const, const Filter& filter, auto... rest) {
    // Starts with one blank element, so a search that appended to the list instead of replacing it
    // would show an extra position 0.
    CCFArray<D> list{{}};
    // EXPECT rather than ASSERT, because this function returns a value. After a failure the
    // positions are still collected and compared.
    EXPECT_EQ((data.*search)(filter, &list, rest...), S_OK);
    Positions positions;
    for (const D& element : list)
        positions.push_back((element.*position)());
    return positions;
}

// Each TEST_P of this fixture runs once per road, so both the local replica and the host must give
// the same answers from the same tables.
class Registers : public RegistersFixture, public testing::TestWithParam<Road> {
protected:
    // The default argument calls GetParam, which works only in a parameterized test. The derived
    // fixtures pass a road themselves, so their TEST_F tests never reach it.
    explicit Registers(Road road = GetParam()) : RegistersFixture(road) {}

    Positions Branches(const _REG_CF_FILTRO_FILIALPS& filter) {
        return Found(data, &CCFAcesso::BuscaFiliais, &CCFDadosFilial::GetPonteiroFilial, filter);
    }
    Positions Users(const _REG_CF_FILTRO_USUARIOPS& filter) {
        return Found(data, &CCFAcesso::BuscaUsuarios, &CCFDadosUsuario::GetPonteiroUsuario, filter);
    }
    Positions Sellers(const _REG_CF_FILTRO_VENDEDORPS& filter) {
        return Found(data, &CCFAcesso::BuscaVendedores, &CCFDadosVendedor::GetPonteiroVendedor, filter);
    }
    Positions Customers(const _REG_CF_FILTRO_CLIENTEPS& filter) {
        return Found(data, &CCFAcesso::BuscaClientes, &CCFDadosCliente::GetPonteiroCliente, filter);
    }
    Positions Forms(const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filter) {
        return Found(data, &CCFAcesso::BuscaFormasPagto, &CCFDadosFormaPagto::GetPonteiroFormaPagto, filter);
    }
    Positions Conditions(const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filter) {
        // Reads headers only: the searches compare positions, and the instalments are checked by
        // the test that reads a single condition.
        return Found(data, &CCFAcesso::BuscaCondicaoPagto, &CCFDadosCondicaoPagto::GetPonteiroCondicaoPagto, filter,
                     LeituraCadastro::Cabecalho);
    }
    Positions PriceTables(const _REG_CF_FILTRO_TABELA_PRECOPS& filter) {
        return Found(data, &CCFAcesso::BuscaTabelasPreco, &CCFDadosTabelaPreco::GetPonteiroTabelaPreco, filter,
                     LeituraCadastro::Cabecalho);
    }
    Positions Printers(const _REG_CF_FILTRO_EMISSOR_ECFPS& filter) {
        // Unlike the two searches above, this one also loads the child records of each printer
        // found.
        return Found(data, &CCFAcesso::BuscaEmissorECF, &CCFDadosEmissorECF::GetPonteiroECF, filter,
                     LeituraCadastro::Filhos);
    }
};

// For what needs this process's clock or disk, or is the same code on both roads.
class ReplicaRegisters : public Registers {
protected:
    ReplicaRegisters() : Registers(Road::Replica) {}
};

// Fixed to the host for calls that the replica refuses, such as those on permissions, equipment,
// brands and models.
class ServerRegisters : public Registers {
protected:
    ServerRegisters() : Registers(Road::Host) {}
};

}  // namespace

// The generated name becomes the suffix of each test, so a failure tells at once which road it
// came from.
INSTANTIATE_TEST_SUITE_P(, Registers, testing::Values(Road::Replica, Road::Host),
                         [](const auto& info) { return info.param == Road::Host ? "Host" : "Replica"; });

TEST_P(Registers, BranchesAreTheUsersOwnUnlessAllAreAskedFor) {
    // Branches take positions 1 to 4 in the order added, and their ERP key is the position plus
    // 100, as the search for 102 below shows.
    tables.AddBranch(
        "MATRI",
        {.szRazaoSocial = "Armazém São João", .szCodigoCFOPServico = "5933", .cExerceComercioAtacadistaVarejista = 1});
    tables.AddBranch("NORTE");
    tables.AddBranch("SUL");
    tables.AddBranch("VELHA", {.ucExcluido = 1});
    tables.AddUser("ana", {3, 4, 0, 9, 1});  // 9 outlived its branch's record

    // The result follows the order of the user's own list 3, 4, 0, 9, 1. The deleted 4, the empty
    // 0 and the 9 without a record drop out.
    EXPECT_THAT(Branches({}), ElementsAre(3, 1));
    // Without the user's limit the branches come in file order, and the deleted one stays out even
    // when it is asked for by position.
    EXPECT_THAT(Branches({.cDesconsiderarUsuario = 1}), ElementsAre(1, 2, 3));
    EXPECT_THAT(Branches({.ulPonteiroTalvoFilial = 102, .cDesconsiderarUsuario = 1}), ElementsAre(2));
    EXPECT_THAT(Branches({.ulPonteiroFilial = 4, .cDesconsiderarUsuario = 1}), IsEmpty());

    CCFDadosFilial branch;
    // Case is ignored, and a typed code longer than the five stored characters still matches on
    // those five. A shorter one does not: the loop below shows that "MAT" finds nothing.
    ASSERT_EQ(data.ExisteFilial("matriz", &branch), S_OK);
    EXPECT_EQ(branch.GetRazaoSocial(), "Armazém São João");
    EXPECT_EQ(branch.GetCodigoCFOPServico(), "5933");
    EXPECT_EQ(branch.GetExerceComercioAtacadistaVarejista(), 1);
    for (const char* code : {"NORTE", "MAT"}) {
        // Not finding a branch is S_OK with a blank record. "NORTE" exists, but it is not among
        // the user's branches, so it counts as not found too.
        ASSERT_EQ(data.ExisteFilial(code, &branch), S_OK);
        EXPECT_TRUE(branch == CCFDadosFilial()) << code;
    }

    // A read by position looks neither at the deleted mark nor at the user's branches, so old
    // documents can still name their branch.
    ASSERT_EQ(data.LeFilial(4, &branch), S_OK);
    EXPECT_EQ(branch.GetCodigo(), "VELHA");
    // Position 5 is one past the last record: the call fails and also blanks the record that still
    // held branch 4. Position 0, by contrast, succeeds.
    EXPECT_EQ(data.LeFilial(5, &branch), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(data.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::ConexaoTalvo);
    EXPECT_TRUE(branch == CCFDadosFilial());
    EXPECT_EQ(data.LeFilial(0, &branch), S_OK);
}

TEST_P(Registers, UsersAreFoundByBranchAndByLoginAndPassword) {
    tables.AddUser("Ana", {1, 2}, {.szSenha = "Maçã1"});
    tables.AddUser("Beto", {});
    tables.AddUser("Caio", {2}, {.szSenha = "x", .ucExcluido = 1});
    // Writing at 6 when the file ends at 3 leaves 4 and 5 blank. The next line turns 5 into a
    // marked gap, while 4 stays wholly empty and is never listed.
    tables.Put(Catalogo::Usuario, 6, {.ulPonteiroTalvoUsuario = 6, .szApelido = "Dora"});
    tables.Put(Catalogo::Usuario, 5, {.ucExcluido = 1});  // a gap, as the import marks it

    EXPECT_THAT(Users({}), ElementsAre(1, 2, 6)) << "the gaps of the file are not users";
    EXPECT_THAT(Users({.cLerExcluidos = 1}), ElementsAre(1, 2, 3, 5, 6)) << "a marked gap is a deleted record";
    // User 3 also has branch 2 but is deleted, so it appears only when deleted records are asked
    // for.
    EXPECT_THAT(Users({.ulPonteiroFilial = 2}), ElementsAre(1));
    EXPECT_THAT(Users({.ulPonteiroFilial = 2, .cLerExcluidos = 1}), ElementsAre(1, 3));
    // The password counts only when cValidarLogin is set; without it this wrong one makes no
    // difference.
    EXPECT_THAT(Users({.szApelido = "BETO", .szSenha = "ignored"}), ElementsAre(2));
    // Login and password are both compared without regard to case, accented letters included.
    EXPECT_THAT(Users({.szApelido = "ana", .szSenha = "MAÇÃ1", .cValidarLogin = 1}), ElementsAre(1));
    // The password must match whole. The stored one has a further character, so this beginning of
    // it is turned down, and so is a missing password.
    EXPECT_THAT(Users({.szApelido = "ana", .szSenha = "Maçã", .cValidarLogin = 1}), IsEmpty());
    EXPECT_THAT(Users({.szApelido = "ana", .cValidarLogin = 1}), IsEmpty());
    EXPECT_THAT(Users({.cValidarLogin = 1}), IsEmpty());
    // The login and password are right, but a deleted user cannot log in.
    EXPECT_THAT(Users({.szApelido = "Caio", .szSenha = "x", .cValidarLogin = 1}), IsEmpty());

    CCFDadosUsuario user;
    ASSERT_EQ(data.LeUsuario(1, &user), S_OK);
    EXPECT_EQ(user.GetSenha(), "Maçã1");
    ASSERT_EQ(user.GetQuantidadeFilialAtiva(), 2);
    // Index 1 is the second branch, position 2. No branch was added in this test, so the key 102
    // comes from the user's own list of branches.
    EXPECT_EQ(user.GetFilialAtiva(1).GetPonteiroTalvoFilial(), 102);
}

TEST_F(ServerRegisters, EachPermissionHasItsStoredPlaceAndAUserOneRecord) {
    tables.AddUser("ana", {}, {.cUsuarioSupervisor = 1});
    tables.AddUser("beto", {});
    tables.AddUser("caio", {}, {.cUsuarioSupervisor = 1, .ucExcluido = 1});
    // In the interface record the permissions are single bytes at offsets 4 to 97, after the
    // user's position.
    constexpr uint8_t kFirst = 4, kCount = 94;
    const auto bytesOf = [](auto& record) { return reinterpret_cast<uint8_t*>(&record); };
    // Counts the granted permissions as 94 minus the zero bytes. The second argument is the user
    // position the answer must carry.
    const auto granted = [&](uint32_t user, uint32_t named) {
        CCFDadosUsuarioPermissao read;
        EXPECT_EQ(data.LePermissaoUsuario(user, &read), S_OK);
        EXPECT_EQ(read.GetPonteiroUsuario(), named);
        return kCount - std::count(bytesOf(read.GetDados()) + kFirst, bytesOf(read.GetDados()) + kFirst + kCount, 0);
    };
    // Nobody has a stored record yet. A live supervisor is given all 94 permissions, an ordinary
    // user gets none and a blank position, and a deleted supervisor is named but gets none.
    EXPECT_EQ(granted(1, 1), kCount);
    EXPECT_EQ(granted(2, 0), 0);
    EXPECT_EQ(granted(3, 3), 0);

    // Each permission holds its own offset in the interface record.
    CCFDadosUsuarioPermissao numbered;
    // The byte at offset n holds n, from 4 to 97, so after storing, each value tells which
    // permission it came from.
    std::iota(bytesOf(numbered.GetDados()) + kFirst, bytesOf(numbered.GetDados()) + kFirst + kCount, kFirst);
    const CCFDadosUsuarioPermissao none;
    // User 2 is written twice. The second write must replace the first, so four writes leave three
    // records, in the order in which the users were first seen: 2, 1, 3.
    for (const auto& [user, permissions] : {std::pair{2, &none}, {1, &none}, {3, &numbered}, {2, &numbered}})
        ASSERT_EQ(data.GravaPermissaoUsuario(user, permissions), S_OK);
    // Neither user 0 nor user 4, who does not exist, may add a record; the count below would show
    // it.
    EXPECT_EQ(data.GravaPermissaoUsuario(0, &numbered), E_INVALIDARG);
    EXPECT_EQ(data.GravaPermissaoUsuario(4, &numbered), Falha(Msg::FimDeArquivo));

    EXPECT_EQ(tables.Count(Catalogo::UsuarioPermissao), 3u);
    EXPECT_EQ(granted(1, 1), 0) << "a supervisor's own record counts";
    EXPECT_EQ(tables.Get(Catalogo::UsuarioPermissao, 3).cPermissao_EmitirCupomFiscal, 0);
    // Record 1 belongs to user 2, the first one written, and holds the numbered permissions of the
    // last write.
    REG_CF_USUARIO_PERMISSAO stored = tables.Get(Catalogo::UsuarioPermissao, 1);
    // Maps an offset in the interface record to its offset in the file. Permission 25 must lie at
    // byte 36 and hold the value 25. The order is not kept throughout, as 88 goes to 233 and 89 to
    // 229, so the block cannot be copied as a whole.
    const std::map<int, int> places{{13, 13},  {14, 18},  {16, 14},  {20, 20},  {25, 36},  {31, 69},  {37, 85},
                                    {41, 99},  {45, 131}, {71, 185}, {73, 193}, {79, 214}, {84, 228}, {88, 233},
                                    {89, 229}, {93, 237}, {95, 241}, {96, 238}, {97, 239}};
    for (const auto& [inInterface, inFile] : places)
        EXPECT_EQ(bytesOf(stored)[inFile], inInterface);
    CCFDadosUsuarioPermissao read;
    ASSERT_EQ(data.LePermissaoUsuario(2, &read), S_OK);
    // The numbered record never named a user, whereas the one read back does, so the position is
    // filled in before the two are compared.
    numbered.SetPonteiroUsuario(2);
    EXPECT_TRUE(read == numbered);
}

TEST_P(Registers, SellersAndCustomersComeInNameOrder) {
    // The third seller has no branch and the fourth is deleted. The first one's code is eleven
    // characters long, which matters for the look-up below.
    tables.AddRun(Catalogo::Vendedor, {{.ulPonteiroFilial = 5, .szCodigo = "ABCDEFGHIJK", .szNome = "Zeca"},
                                       {.ulPonteiroFilial = 6, .ulPonteiroTalvoVendedor = 9, .szNome = "Bia"},
                                       {.szNome = "ana"},
                                       {.szCodigo = "EX", .szNome = "Fora", .ucExcluido = 1}});
    // Names are ordered without regard to case: a lower-case name comes before the capitalised
    // ones that follow it in the alphabet.
    EXPECT_THAT(Sellers({}), ElementsAre(3, 2, 1));
    // A seller without a branch belongs to all of them, so position 3 is found next to the one of
    // branch 5.
    EXPECT_THAT(Sellers({.ulPonteiroFilial = 5}), ElementsAre(3, 1));
    EXPECT_THAT(Sellers({.ulPonteiroTalvoVendedor = 9}), ElementsAre(2));
    CCFDadosVendedor seller;
    // Twelve letters typed in lower case find the eleven that are stored, as with the branch code
    // above.
    ASSERT_EQ(data.ExisteVendedor("abcdefghijkl", &seller), S_OK);
    EXPECT_EQ(seller.GetNome(), "Zeca");
    // Read by position, a deleted seller still comes back, although no search lists it.
    ASSERT_EQ(data.LeVendedor(4, &seller), S_OK);
    EXPECT_EQ(seller.GetNome(), "Fora");

    tables.AddRun(Catalogo::Cliente, {{.szCnpjCpf = "11.222.333/0001-81", .szCodigo = "C1", .szNome = "Padaria"},
                                      {.szCnpjCpf = "529.982.247-25", .szCodigo = "C2", .szNome = "maria"},
                                      {.szNome = "Sem nada"},
                                      {.szCodigo = "C1", .szNome = "Antiga", .ucExcluido = 1}});
    EXPECT_THAT(Customers({}), ElementsAre(2, 1, 3));
    // Tax number and code are alternatives: the number finds customer 2, the code finds customer
    // 1. The deleted customer with the same code stays out.
    EXPECT_THAT(Customers({.szCnpjCpf = "52998224725", .szCodigo = "c1"}), ElementsAre(2, 1));
    EXPECT_THAT(Customers({.szCodigo = "C2"}), ElementsAre(2));
    // Punctuation is dropped from the stored number but not from the filter, so callers must pass
    // digits only.
    EXPECT_THAT(Customers({.szCnpjCpf = "529.982.247-25"}), IsEmpty());
    CCFDadosCliente customer;
    // The same look-up takes either a tax number, again as digits, or a customer code.
    ASSERT_EQ(data.ExisteCliente("11222333000181", &customer), S_OK);
    EXPECT_EQ(customer.GetNome(), "Padaria");
    ASSERT_EQ(data.ExisteCliente("C9", &customer), S_OK);
    EXPECT_TRUE(customer == CCFDadosCliente());

    // The service itself, which callers inside it reach without the facade's fresh record.
    CServidorConexaoTalvo service;
    service.SetBaseLocal(GetParam() == Road::Replica);
    ASSERT_EQ(service.Inicializa(TestCompany::Identity()), S_OK);
    // One record is used for both look-ups, so the second, which finds nothing, has to blank what
    // the first left in it.
    _REG_CF_CLIENTEPS held{};
    ASSERT_EQ(service.ExisteCliente("C2", &held), S_OK);
    ASSERT_STREQ(held.szNome, "maria");
    ASSERT_EQ(service.ExisteCliente("C9", &held), S_OK);
    EXPECT_EQ(held.ulPonteiroCliente, 0u);
    EXPECT_STREQ(held.szNome, "");

    // By ERP key: the live customer that comes first by name.
    tables.AddRun(Catalogo::Cliente, {{.ulPonteiroTalvoCliente = 77, .szNome = "Zé"},
                                      {.ulPonteiroTalvoCliente = 77, .szNome = "Ana"},
                                      {.ulPonteiroTalvoCliente = 78, .szNome = "Ida", .ucExcluido = 1}});
    uint32_t position = 9;
    // Customers 5 and 6 share key 77, and 6 is returned because its name comes first, not because
    // of its place in the file.
    EXPECT_TRUE(service.GetPonteiroClienteFromPonteiroTalvo(77, &position));
    EXPECT_EQ(position, 6u);
    // Key 78 belongs only to a deleted customer: the answer is false, and the position becomes 0
    // instead of keeping the 6.
    EXPECT_FALSE(service.GetPonteiroClienteFromPonteiroTalvo(78, &position));
    EXPECT_EQ(position, 0u);
    // Set to 9 again to prove that it is overwritten. Key 0 counts as success with position 0,
    // meaning no customer, which differs from a key that is not found.
    position = 9;
    EXPECT_TRUE(service.GetPonteiroClienteFromPonteiroTalvo(0, &position));
    EXPECT_EQ(position, 0u);
}

TEST_P(Registers, PaymentFormsMatchWordsAndConditionsBringTheirInstalments) {
    tables.AddRun(Catalogo::FormaPagto, {{.szCodigo = "V", .szDescricao = "VISA Crédito"},
                                         {.szCodigo = "C", .szDescricao = "cartão crédito Visa"},
                                         {.szCodigo = "B", .szDescricao = "Boleto", .ucExcluido = 1}});
    // Each word of the filter must occur in the description, in any order, in any case and also as
    // part of a longer word. The result is sorted by description, hence 2 before 1.
    EXPECT_THAT(Forms({.szDescricao = "CRÉD visa"}), ElementsAre(2, 1));
    // One word matches and the other does not, and a single missing word is enough to drop the
    // record.
    EXPECT_THAT(Forms({.szDescricao = "crédito vista"}), IsEmpty());
    // The flag adds the deleted forms to the live ones; it does not select the deleted ones alone.
    EXPECT_THAT(Forms({.cExcluido = 1}), ElementsAre(3, 2, 1));
    CCFDadosFormaPagto form;
    ASSERT_EQ(data.ExisteFormaPagto("b", &form), S_OK);
    EXPECT_EQ(form.GetPonteiroFormaPagto(), 0u);

    // Instalment records 1 to 3: percentage and days. The first condition takes record 1, the
    // second takes records 2 and 3, 40% at 30 days and 60% at 60.
    tables.AddRun(Catalogo::CondicaoParcelas, {{100_cy, 0}, {40_cy, 30}, {60_cy, 60}});
    tables.AddRun(Catalogo::CondicaoPagto,
                  {{.ulPonteiroParcelas = 1, .ulNumeroParcelas = 1, .szCodigo = "AV", .szNome = "À vista"},
                   {.ulPonteiroParcelas = 2, .ulNumeroParcelas = 2, .szCodigo = "2X", .szNome = "Duas vezes"},
                   {.ulPonteiroParcelas = 3, .ulNumeroParcelas = UINT32_MAX, .ucExcluido = 1}});
    EXPECT_THAT(Conditions({.ulNumeroParcelas = 2}), ElementsAre(2));
    // Typed without its accent, the name is found all the same.
    EXPECT_THAT(Conditions({.szNome = "a VISTA"}), ElementsAre(1));
    CCFDadosCondicaoPagto condition;
    // The mode decides what is loaded: Filhos brings both instalments along with the condition.
    ASSERT_EQ(data.ExisteCondicaoPagto("2x", &condition, LeituraCadastro::Filhos), S_OK);
    ASSERT_EQ(condition.GetQuantidadeParcela(), 2);
    EXPECT_EQ(condition.GetParcela(1).GetPercentualParcela(), 60_cy);
    EXPECT_EQ(condition.GetParcela(1).GetQtdDias(), 60u);
    // The same object held two instalments a moment ago; a read of the header alone must leave
    // none of them behind.
    ASSERT_EQ(data.LeCondicaoPagto(2, &condition, LeituraCadastro::Cabecalho), S_OK);
    EXPECT_EQ(condition.GetQuantidadeParcela(), 0);
    // Starts at record 3 and claims 4294967295 instalments. In 32 bits the sum of the two wraps to
    // 2, so a plain comparison with the file's size would let it through. The read must end as
    // past the end of the file.
    EXPECT_EQ(data.LeCondicaoPagto(3, &condition, LeituraCadastro::Filhos), Falha(Msg::FimDeArquivo));
}

TEST_F(ReplicaRegisters, TablesAndConditionsAreValidThroughTheirLastDay) {
    // One minute before midnight, so a limit of 10 March is tested at the very end of that day.
    FakeClock clock({2026, 3, 10, 23, 59, 0});
    const uint32_t item = tables.Add(Catalogo::TabelaPrecoItem, {.vPrecoVenda = 9.9_cy});
    // The limits are yesterday, today and none: a date of 0 means that the record never expires.
    // They become positions 1, 2 and 3 in both tables.
    for (const uint32_t lastDay : {20260309u, 20260310u, 0u}) {
        tables.Add(Catalogo::CondicaoPagto, {.ulDataValidade = lastDay});
        tables.Add(Catalogo::TabelaPreco, {.ulPonteiroItens = item,
                                           .ulDataValidadeLimite = lastDay,
                                           .ulQuantidadeItens = 1,
                                           .szCodigoTabelaPreco = "T",
                                           .cTipoProdutoServico = uint8_t(lastDay ? 'P' : 'S')});
    }
    // A fourth table, deleted and without a limit, so that only its mark can keep it out.
    tables.Add(Catalogo::TabelaPreco, {.ucExcluido = 1});
    EXPECT_THAT(Conditions({}), ElementsAre(1, 2, 3));
    // Conditions leave out the expired ones only on request, while the price tables below drop
    // them without any flag.
    EXPECT_THAT(Conditions({.cSomenteValidos = 1}), ElementsAre(2, 3));
    EXPECT_THAT(PriceTables({}), ElementsAre(2, 3));
    CCFDadosTabelaPreco table;
    // All three tables have the code "T". The type picks the third, the only one stored as 'S',
    // and Completa brings its items, which the price check needs.
    ASSERT_EQ(data.ExisteTabelaPreco('S', "t", &table, LeituraCadastro::Completa), S_OK);
    EXPECT_EQ(table.GetPonteiroTabelaPreco(), 3u);
    EXPECT_EQ(table.GetItem(0).GetPrecoVenda(), 9.9_cy);
}

TEST_P(Registers, PrintersAreThoseOfTheUsersBranchesAndASerialPrefersTheLiveOne) {
    tables.AddBranch("A");
    tables.AddBranch("B");
    // Positions 1 to 5. Serial SN1 is at 1, deleted, and at 3, live; SN2 is at 2 in the other
    // branch; both records of OLD, 4 and 5, are deleted.
    tables.AddPrinter(1, "SN1", {.ucExcluido = 1});
    tables.AddPrinter(2, "SN2", {.szCodigo = "CX2"});
    tables.AddPrinter(1, "SN1", {}, {{18_cy, "01"}, {5_cy, "02"}});
    tables.AddPrinter(1, "OLD", {.ucExcluido = 1});
    tables.AddPrinter(1, "OLD", {.ucExcluido = 1});
    EXPECT_THAT(Printers({}), IsEmpty()) << "the user has no record yet";
    tables.AddUser("ana", {1});
    // The user has branch 1 only, so printer 2 is left out, and printer 1 is deleted.
    EXPECT_THAT(Printers({}), ElementsAre(3));
    // This flag lifts the limit to the user's branches but still leaves out deleted printers.
    EXPECT_THAT(Printers({.cFiler = {1}}), ElementsAre(2, 3));
    EXPECT_THAT(Printers({.szCodigo = "cx2", .cFiler = {1}}), ElementsAre(2));
    // The conditions are joined: SN1 exists, but not in branch 2.
    EXPECT_THAT(Printers({.ulPonteiroFilial = 2, .szNumeroSerial = "SN1", .cFiler = {1}}), IsEmpty());

    // A live record wins over an earlier deleted one, so sn1 gives 3. When all are deleted the
    // first one is taken, so OLD gives 4. Part of a serial finds nothing and gives 0.
    for (const auto& [serial, position] : {std::pair{"sn1", 3u}, {"OLD", 4u}, {"SN", 0u}}) {
        CCFDadosEmissorECF printer;
        ASSERT_EQ(data.LeEmissorECFFromSerial(serial, &printer, LeituraCadastro::Filhos), S_OK);
        EXPECT_EQ(printer.GetPonteiroECF(), position) << serial;
    }

    CCFArray<CCFDadosEmissorECF> printers;
    // The answer keeps the order asked for, 3 and then 1, and includes the deleted printer 1,
    // because reads by position do not look at the mark.
    ASSERT_EQ(data.LePonteirosEmissorECF(Positions{3, 1}, &printers, LeituraCadastro::Filhos), S_OK);
    ASSERT_EQ(printers.GetSize(), 2);
    EXPECT_EQ(printers[0].GetAliquota(1).GetCodigoAliquota(), "02");
    EXPECT_EQ(printers[1].GetPonteiroTalvoECF(), 101u);
    // One bad position fails the whole call and empties the list, so a caller never works on part
    // of what it asked for.
    EXPECT_EQ(data.LePonteirosEmissorECF(Positions{3, 9}, &printers, LeituraCadastro::Filhos),
              Falha(Msg::FimDeArquivo));
    EXPECT_TRUE(printers.IsEmpty());

    // Claims nine branches from place 1 on, though only one was ever stored, so reading the user's
    // list runs past the end of its file.
    tables.Put(Catalogo::Usuario, 1, {.ulPonteiroTalvoUsuario = 1, .ulPonteiroFiliais = 1, .usQuantidadeFiliais = 9});
    CCFDono<_REG_CF_PONTEIROSPS> found;
    EXPECT_EQ(data.BuscaPonteirosEmissorECF({}, &found), Falha(Msg::FimDeArquivo)) << "damage is not 'no printers'";
    EXPECT_EQ(data.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::PVDAV);
}

TEST_P(Registers, APrinterUpdatesOnlyItsOwnRecord) {
    const uint32_t position = tables.AddPrinter(1, "SN1", {.szCodigo = "CX1", .cFlagsTEF = 1}, {{18_cy, "01"}});
    // Copied before the update, to show afterwards that the tax rates still hang on the same
    // record.
    REG_CF_EMISSOR_ECF expected = tables.Get(Catalogo::EmissoraECF, position);
    _REG_CF_INFO_EMISSOR_ECFPS info{20200102, 30405, 7, "Marca", "", "sn1", "01.02", "ECF-IF", 'B'};
    // Fills the model field to its last byte and leaves no terminating zero, so the code must stop
    // at the field's size. All 21 characters come back.
    std::ranges::fill(info.szModelo, 'm');
    CCFDadosEmissorECF printer;
    ASSERT_EQ(data.AtualizaEmissorECF(&info, &printer), S_OK);
    EXPECT_EQ(printer.GetModelo(), std::string(21, 'm'));
    // The printer has one tax rate, but the answer carries the header only.
    EXPECT_EQ(printer.GetQuantidadeAliquota(), 0);

    const REG_CF_EMISSOR_ECF stored = tables.Get(Catalogo::EmissoraECF, position);
    // The update changes sealed fields, so it has to seal the record again; a stale seal would
    // make an ordinary update look like tampering.
    EXPECT_TRUE(TemSeloValido(stored));
    EXPECT_EQ(std::tuple(stored.ulDataSB, stored.ulHoraSB, stored.usNroCaixa, stored.ucMFAdicional),
              std::tuple(20200102u, 30405u, 7, 'B'));
    EXPECT_EQ(LeCampo(stored.szMarca) + stored.szVersaoSB + stored.szTipo, "Marca01.02ECF-IF");
    // The code is not part of the update and survives, and the serial keeps its stored capitals
    // although the update named it in lower case.
    EXPECT_EQ(LeCampo(stored.szCodigo) + stored.szNumeroSerial, "CX1SN1");
    EXPECT_EQ(stored.ulPonteiroAliquotas, expected.ulPonteiroAliquotas);

    // An unknown serial is an invalid argument. The call never creates a printer, as the count
    // shows.
    GravaCampo(info.szNumeroSerial, "OTHER");
    EXPECT_EQ(data.AtualizaEmissorECF(&info, &printer), E_INVALIDARG);
    EXPECT_EQ(tables.Count(Catalogo::EmissoraECF), 1u);

    // A record changed outside the system takes the printer's figures and keeps its broken seal.
    Tamper<REG_CF_EMISSOR_ECF>(tables.PathOf(Catalogo::EmissoraECF), position, offsetof(REG_CF_EMISSOR_ECF, szCodigo));
    GravaCampo(info.szNumeroSerial, "SN1");
    info.usNroCaixa = 8;
    ASSERT_EQ(data.AtualizaEmissorECF(&info, &printer), S_OK);
    const REG_CF_EMISSOR_ECF tampered = tables.Get(Catalogo::EmissoraECF, position);
    EXPECT_EQ(tampered.usNroCaixa, 8);
    // A new seal would hide the outside change for good, so the update leaves the broken one as it
    // is.
    EXPECT_FALSE(TemSeloValido(tampered));
}

TEST_F(ReplicaRegisters, APrinterUpdateThatCannotBeStoredFailsAndFreesTheLock) {
    FakeClock clock;
    tables.AddPrinter(1, "SN1");
    const _REG_CF_INFO_EMISSOR_ECFPS info{.usNroCaixa = 7, .szNumeroSerial = "SN1"};
    CCFDadosEmissorECF printer;
    {
        // Holds the printers' lock as another user would. It is released at the end of this block,
        // so the calls after it fail or succeed for reasons of their own.
        CCFArqMarca other;
        ASSERT_EQ(other.Marcar(GetPathReplicado(), CF_MARCA_EMISSOR_ECF, "test"), S_OK);
        EXPECT_EQ(data.AtualizaEmissorECF(&info, &printer), Falha(Msg::MarcaOcupada));
    }
    FailingWrites writes("CFECFCAB");
    // Makes the next flush of the printer file fail, so the update goes wrong after the lock has
    // been taken.
    writes.FailSync(1);
    EXPECT_TRUE(Failed(data.AtualizaEmissorECF(&info, &printer)));
    // After a failure the caller gets a blank printer, not the figures that were never safely
    // stored.
    EXPECT_EQ(printer.GetPonteiroECF(), 0u);
    // The same call now succeeds, which it could not do if the failed update had kept the lock.
    EXPECT_EQ(data.AtualizaEmissorECF(&info, &printer), S_OK);
}

TEST_F(ServerRegisters, EquipmentIsFoundEvenWhenDeletedOrWithoutText) {
    // The first record is deleted and has no description text; the second points to its text in a
    // separate file.
    tables.AddRun(Catalogo::Equipamento,
                  {{.ucExcluido = 1, .szCodigo = "OLD"},
                   {.llPonteiroDescricao = tables.AddText(Catalogo::EquipamentoTextos, "Fogão"), .szCodigo = "F1"}});
    CCFArray<CCFDadosEquipamento> list;
    ASSERT_EQ(data.BuscaEquipamentos({}, &list), S_OK);
    // Unlike the other registers, this search returns deleted records too. A missing text gives an
    // empty description, not an error.
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].GetDescricao(), "");
    CCFDadosEquipamento equipment;
    ASSERT_EQ(data.ExisteEquipamento("f1", &equipment), S_OK);
    EXPECT_EQ(equipment.GetDescricao(), "Fogão");

    // The text position lies beyond the end of the text file. A search reads the texts of all it
    // finds and so fails as a whole, while a read of record 2 never touches the damaged one.
    tables.Add(Catalogo::Equipamento, {.llPonteiroDescricao = 5000});
    EXPECT_EQ(data.BuscaEquipamentos({}, &list), Falha(Msg::PosicaoInvalidaNoArquivo));
    EXPECT_EQ(data.LeEquipamento(2, &equipment), S_OK);
}

TEST_F(ServerRegisters, BrandsAndModelsAreChosenByMaskAndWholeCode) {
    const auto text = [&](std::string_view value) { return tables.AddText(Catalogo::MarcaModeloTextos, value); };
    constexpr uint8_t kBrand = TipoMarcaModelo::Marca, kModel = TipoMarcaModelo::Modelo;
    // A brand and a model share one code, so only the type tells them apart. The third has no
    // texts at all, and the fourth is deleted.
    tables.AddRun(Catalogo::MarcaModelo, {{text("CODIGO BEM COMPRIDO"), text("Marca"), 1, kBrand},
                                          {text("CODIGO BEM COMPRIDO"), text("Modelo"), 2, kModel},
                                          {0, 0, 3, kModel},
                                          {0, 0, 4, kBrand, 1}});
    const auto found = [&](uint8_t mask) {
        return Found(data, &CCFAcesso::BuscaMarcaModelo, &CCFDadosMarcaModelo::GetPonteiroMarcaModelo,
                     _REG_CF_FILTRO_MARCA_MODELOPS{.ucTipoMarcaModelo = mask});
    };
    // The types are bits that can be combined. A mask of 0 selects no type and finds nothing; it
    // does not mean all of them.
    EXPECT_THAT(found(kBrand | kModel), ElementsAre(1, 2, 3));
    EXPECT_THAT(found(0), IsEmpty());
    CCFDadosMarcaModelo model;
    ASSERT_EQ(data.ExisteMarcaModelo(kModel, "codigo bem comprido", &model), S_OK);
    EXPECT_EQ(model.GetDescricao(), "Modelo");
    // The beginning of a code is not enough, and the record used for the previous hit must come
    // back blank.
    ASSERT_EQ(data.ExisteMarcaModelo(kModel, "codigo bem", &model), S_OK);
    EXPECT_EQ(model.GetPonteiroMarcaModelo(), 0u);
    ASSERT_EQ(data.LeMarcaModelo(1, &model), S_OK);
    EXPECT_EQ(model.GetCodigo() + model.GetDescricao(), "CODIGO BEM COMPRIDOMarca");
}

TEST_F(ReplicaRegisters, RefusesWhatOnlyTheServerHas) {
    CCFArray<CCFDadosBaseDados> companies;
    CCFDadosUsuario user;
    CCFDadosUsuarioPermissao permissions;
    CCFArray<uint8_t> logo;
    CCFDadosCertificado certificate;
    CCFDadosCliente supplier;
    CCFDadosEquipamento equipment;
    CCFArray<CCFDadosEquipamento> equipmentList;
    CCFDadosMarcaModelo model;
    CCFArray<CCFDadosMarcaModelo> models;
    uint32_t number = 0;
    // Gives the message number only for a true refusal, that is S_OK together with FoiRecusada.
    // Anything else becomes 0, which none of the lines below expects.
    const auto refusal = [&](HRESULT result) {
        return result == S_OK && data.FoiRecusada() ? data.GetUltimoErro()->GetCodigoErro() : 0;
    };
    // The numbers are written out, so renumbering a message fails here, where a named constant
    // would silently follow the change.
    EXPECT_EQ(refusal(data.GetListaEmpresas(&companies)), 304u);
    EXPECT_EQ(refusal(data.FazLogin({}, &user)), 305u);
    EXPECT_EQ(refusal(data.EncerraSessao()), 559u);
    EXPECT_EQ(refusal(data.ExisteNumeroCaixaECF({}, &number)), 554u);
    EXPECT_EQ(refusal(data.GetLogoFilial(1, &logo)), 518u);
    EXPECT_EQ(refusal(data.GetCertificadoFilial(1, &certificate)), 562u);
    EXPECT_EQ(refusal(data.GravaPermissaoUsuario(1, &permissions)), 519u);
    EXPECT_EQ(refusal(data.GetFornecedor(1, &supplier)), 338u);
    EXPECT_EQ(refusal(data.LeEquipamento(1, &equipment)), 500u);
    EXPECT_EQ(refusal(data.ExisteEquipamento("", &equipment)), 501u);
    EXPECT_EQ(refusal(data.BuscaEquipamentos({}, &equipmentList)), 502u);
    EXPECT_EQ(refusal(data.LeMarcaModelo(1, &model)), 503u);
    EXPECT_EQ(refusal(data.ExisteMarcaModelo(1, "", &model)), 504u);
    EXPECT_EQ(refusal(data.BuscaMarcaModelo({}, &models)), 505u);
}

TEST_F(ReplicaRegisters, OpensTheCompanyWithoutTheErp) {
    tables.Put(Catalogo::Empresa, 0, {.usVersaoTalvo = 9, .szRazaoSocial = "Armazém Ltda"});
    CCFDadosInicializacaoIn request;
    request.SetPonteiroUsuario(1);
    CCFDadosInicializacaoOut answer;
    answer.SetNumeroSessao(77);
    // User 1 does not exist yet. The call fails and the answer stays without a company name,
    // although the company's record could be read.
    EXPECT_EQ(data.GetRazaoSocial(&request, &answer), Falha(Msg::FimDeArquivo));
    EXPECT_EQ(answer.GetRazaoSocial(), "");

    tables.AddUser("ana", {}, {.szNome = "Ana Lima", .cUsuarioSupervisor = 1});
    ASSERT_EQ(data.GetRazaoSocial(&request, &answer), S_OK);
    // The user's name in the answer is the login, not the full name stored beside it.
    EXPECT_EQ(answer.GetRazaoSocial() + answer.GetNomeUsuario(), "Armazém Ltdaana");
    // The version comes from the company's record and the supervisor mark from the user's. The
    // session number 77 was set by the caller, and the call leaves it alone.
    EXPECT_EQ(
        std::tuple(answer.GetVersaoAtual(), answer.GetSupervisor(), answer.GetTestarEnter(), answer.GetNumeroSessao()),
        std::tuple(9, 1, 1, 77));
}

TEST_F(ReplicaRegisters, CachedReadsLastUntilTheModeChangesOrTheTillIsIdle) {
    FakeClock clock;
    CCFDadosEmissorECF printer;
    // The failure must not be remembered: the first read below finds the record stored in the
    // meantime.
    EXPECT_EQ(data.LeBufferEmissorECF(1, &printer, LeituraCadastro::Cabecalho), Falha(Msg::FimDeArquivo));
    // Stores a new till number behind the cache's back and returns the one a cached read sees, so
    // an old number means that the cache answered.
    const auto till = [&](uint16_t stored, uint8_t mode) {
        tables.Put(Catalogo::EmissoraECF, 1, {.usNroCaixa = stored});
        EXPECT_EQ(data.LeBufferEmissorECF(1, &printer, mode), S_OK);
        return printer.GetNroCaixa();
    };
    EXPECT_EQ(till(1, LeituraCadastro::Cabecalho), 1);
    clock.Advance(std::chrono::seconds(59));
    // After 59 seconds the read still gives 1, though 2 is now on disk.
    EXPECT_EQ(till(2, LeituraCadastro::Cabecalho), 1);
    // No time has passed, but the mode is different, and an entry read with headers only cannot
    // serve a read that wants the children. The file is read again and gives 3.
    EXPECT_EQ(till(3, LeituraCadastro::Filhos), 3);
    // With the mode unchanged, 61 seconds without a read are enough to drop the entry, so the
    // limit lies between 59 and 61.
    clock.Advance(std::chrono::seconds(61));
    EXPECT_EQ(till(4, LeituraCadastro::Filhos), 4);
}

TEST_F(ReplicaRegisters, TheBuyerIsTheRegisteredCustomerElseTheOneTypedAtTheTill) {
    // Customer 1 is complete and marked as Brazilian. The others have only a tax number, 2 with
    // punctuation and 3 and 4 as plain digits.
    tables.AddRun(Catalogo::Cliente, {{.ulNumero = 12,
                                       .szCnpjCpf = "529.982.247-25",
                                       .szNome = "Maria",
                                       .szEndereco = "Rua A",
                                       .szBairro = "Centro",
                                       .szComplemento = "Fundos",
                                       .szNomeCidade = "Recife",
                                       .szSiglaEstado = "PE",
                                       .cBrasil = 1},
                                      {.szCnpjCpf = "11.222.333/0001-81"},
                                      {.szCnpjCpf = "52998224725"},
                                      {.szCnpjCpf = "11444777000161"}});
    CCFDadosCupom coupon;
    CCFDadosCupomDadosCliente buyer;
    buyer.SetNomeCliente("Digitado");
    // The coupon keeps its own copy: buyer is overwritten by each read below, and yet the typed
    // name is found again later.
    coupon.AdicionaCliente(buyer);
    const auto read = [&](uint32_t customer) {
        coupon.SetPonteiroCliente(customer);
        // Only customers 1 to 4 exist, so a higher position ends as past the end of the file.
        EXPECT_EQ(data.GetDadosClienteFromCupomFiscal(coupon, &buyer), customer > 4 ? Falha(Msg::FimDeArquivo) : S_OK);
        return Formata("%s|%s|%s|%d|%s|%s|%s|%s|%d|%d", buyer.GetCpfCnpj(), buyer.GetNomeCliente(),
                       buyer.GetEnderecoCliente(), buyer.GetNumero(), buyer.GetComplementoCliente(),
                       buyer.GetBairroCliente(), buyer.GetMunicipioCliente(), buyer.GetUF(), int{buyer.GetTipoPessoa()},
                       int{buyer.GetExterior()});
    };
    // The last two values are the kind of person, 'F' here, and the foreign mark, which is 0
    // because the record is marked as Brazilian.
    EXPECT_EQ(read(1), Formata("529.982.247-25|Maria|Rua A|12|Fundos|Centro|Recife|PE|%d|0", int{'F'}));
    // Without that mark the customer counts as foreign, hence the 1. The tax number is passed on
    // as stored, punctuation included, and the empty fields do not keep the values of the previous
    // read.
    EXPECT_EQ(read(2), Formata("11.222.333/0001-81|||0|||||%d|1", int{'J'}));
    // As the import stores them: the digits tell a person from a company.
    EXPECT_EQ(read(3), Formata("52998224725|||0|||||%d|1", int{'F'}));
    EXPECT_EQ(read(4), Formata("11444777000161|||0|||||%d|1", int{'J'}));
    // When the registered customer cannot be read, the buyer is blank. The name typed at the till
    // does not stand in for a failed read.
    EXPECT_EQ(read(5), "|||0|||||0|0");
    // Position 0 means that the coupon names no registered customer, and only then is the typed
    // buyer used.
    EXPECT_EQ(read(0), "|Digitado||0|||||0|0");
    coupon.RemoveTodosCliente();
    // With neither a registered nor a typed buyer the call still succeeds and returns a blank one.
    EXPECT_EQ(read(0), "|||0|||||0|0");
}
