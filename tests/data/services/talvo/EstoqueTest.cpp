/*
 * Checks the counting of stock through the data service, directly on CEstoqueFiliais with the test
 * answering for the ERP, and in the map from ERP product keys to key positions. Movements change
 * balances kept in a file per branch, which a control record names; the first movement, Z
 * reduction, tax month or refresh of a branch creates that record. The daily refresh replaces the
 * balances with the ERP's answer, so counting starts again from there. Expected positions depend
 * on the order in which fixtures and tests add branches, keys and controls.
 */
#include "data/files/CFControleArqReplicacao.h"
#include "data/files/MsgArquivos.h"
#include "data/services/talvo/EstoqueFiliais.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/data/services/talvo/GoodsFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/FakeClock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace TipoMovimentoEstoque;

// A key position, and what was written off and reserved of it.
using Counted = std::tuple<uint32_t, CURRENCY, CURRENCY>;

class Movements : public GoodsOnBothRoads {
protected:
    // Hands the whole vector over in one call, because the tests rely on a list being accepted or
    // refused as a unit.
    HRESULT Move(const std::vector<_REG_CF_MOVIMENTACAO_ESTOQUEPS>& movements, uint32_t where) {
        CCFArray<CCFDadosMovimentacaoEstoque> list;
        CopiarListaDe(std::span(movements), &list);
        return data.MovimentaSaldoEstoque(&list, where);
    }

    // A search that finds nothing still answers S_OK, so it passes the check here and gives an
    // empty vector.
    std::vector<Counted> Balances(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filter) {
        CCFArray<CCFDadosSaldoEstoque> list;
        EXPECT_EQ(data.BuscaSaldoEstoque(filter, &list), S_OK);
        return Column(list, [](const CCFDadosSaldoEstoque& b) {
            return Counted{b.GetPonteiroProdutoServicoChave(), b.GetQuantidadeBaixada(), b.GetQuantidadePreBaixada()};
        });
    }

    // The base class holds the tables, so these initialisers can fill them. They run in order of
    // declaration, which puts rice before beans and makes beans the last key.
    const uint32_t branch = tables.AddBranch("LJ1");
    const uint32_t other = tables.AddBranch("LJ2");
    const uint32_t rice = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 71});
    const uint32_t beans = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 72});
};
INSTANTIATE_ON_BOTH_ROADS(Movements);

TEST_P(Movements, AreCountedInOneBalancePerItemAndBranch) {
    // The other branch moves first and so takes control record 1. That leaves 2 for the branch
    // under test, and puts the other's rice first in the search by item.
    ASSERT_EQ(Move({{1_cy, rice, Baixa}}, other), S_OK);
    ASSERT_EQ(
        Move({{4_cy, rice, Baixa}, {0.5_cy, beans, EstornoBaixa}, {1_cy, rice, Baixa}, {3_cy, rice, PreBaixa}}, branch),
        S_OK);
    // One movement can write off and release a reservation together. Rice ends with 4 + 1 + 2 = 7
    // written off and 3 - 2 = 1 reserved. Kind 0 changes nothing, so beans stay at the -0.5 that
    // the reversal left; a balance may go below zero.
    ASSERT_EQ(Move({{2_cy, rice, Baixa | EstornoPreBaixa}, {9_cy, beans, 0}}, branch), S_OK);

    EXPECT_THAT(Balances({.ulPonteiroFilial = branch}),
                ElementsAre(Counted{rice, 7_cy, 1_cy}, Counted{beans, -0.5_cy, 0}));
    EXPECT_THAT(Balances({.ulPonteiroProdutoServicoChave = rice}),
                ElementsAre(Counted{rice, 1_cy, 0}, Counted{rice, 7_cy, 1_cy}));
    // Grouping adds the rice of both branches, 1 + 7 = 8, and gives the reserved quantity as 0
    // although one unit is reserved.
    EXPECT_THAT(Balances({.cAgruparProdutoTalvo = 1}), ElementsAre(Counted{rice, 8_cy, 0}, Counted{beans, -0.5_cy, 0}));

    CCFDadosCtrlEstoque control;
    ASSERT_EQ(data.LeCtrlEstoque(branch, &control), S_OK);
    EXPECT_EQ(control.GetPonteiroCtrlEstoque(), 2u);
    // Besides the local position of its branch, the control stores the ERP's key for it, which the
    // fixture sets a fixed offset apart.
    EXPECT_EQ(tables.Get(Catalogo::CtrlEstoque, 2).usPonteiroTalvoFilial, branch + StoredTables::kErpKeyOffset);
    // Both conditions must hold. Control 2 belongs to the first branch, so asking for it together
    // with the other one finds nothing.
    EXPECT_THAT(Balances({.ulPonteiroCtrlEstoque = 2, .ulPonteiroFilial = other}), IsEmpty());
}

TEST_P(Movements, OneThatCannotBeCountedRefusesThemAll) {
    const HRESULT invalid = Falha(Msg::DadosInvalidos);
    // Each case follows a valid movement of 1 rice, so a list applied in part would show in the
    // last check. A kind may not do and undo the same thing, quantities must be above zero, and
    // INT64_MAX overflows once added to the rice before it. Key 0 is invalid data, while beans + 1
    // is one past the last key and gives the end of the file.
    const std::pair<_REG_CF_MOVIMENTACAO_ESTOQUEPS, HRESULT> cases[] = {
        {{1_cy, beans, Baixa | EstornoBaixa}, invalid},
        {{1_cy, beans, PreBaixa | EstornoPreBaixa}, invalid},
        {{0, beans, Baixa}, invalid},
        {{-1_cy, beans, Baixa}, invalid},
        {{1_cy, 0, Baixa}, invalid},
        {{INT64_MAX, rice, Baixa}, invalid},
        {{1_cy, beans + 1, Baixa}, Falha(Msg::FimDeArquivo)},
    };
    for (const auto& [movement, result] : cases)
        EXPECT_EQ(Move({{1_cy, rice, Baixa}, movement}, branch), result);
    EXPECT_EQ(Move({{1_cy, rice, Baixa}}, 0), E_INVALIDARG);
    // With nothing to move, the missing branch does not matter.
    EXPECT_EQ(Move({}, 0), S_OK);
    EXPECT_THAT(Balances({}), IsEmpty());
}

// The writes are made to fail in this process, so the tests that fail them run on the replica's road alone; the
// service that they reach is the same on both roads.
class MovementsInThisProcess : public Movements {};
// The derived class is a suite of its own, which the instantiation of Movements does not reach.
INSTANTIATE_TEST_SUITE_P(, MovementsInThisProcess, testing::Values(Road::Replica),
                         [](const auto&) { return "Replica"; });

// A list that fails part of the way leaves every balance as it was, so that sending it again moves each once.
TEST_P(MovementsInThisProcess, AListWhoseWriteFailsMovesNothing) {
    // Both balances have to exist beforehand, so that the list rewrites two records and appends a
    // third for corn.
    ASSERT_EQ(Move({{1_cy, rice, Baixa}, {1_cy, beans, Baixa}}, branch), S_OK);
    const uint32_t corn = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 73});
    const std::vector<_REG_CF_MOVIMENTACAO_ESTOQUEPS> list = {
        {2_cy, rice, PreBaixa}, {3_cy, beans, PreBaixa}, {4_cy, corn, PreBaixa}};
    // The second balance written in place, then the new one appended.
    for (const int failing : {2, 3}) {
        SCOPED_TRACE(failing);
        FailingWrites disk("CFSLDES");
        disk.FailWrite(failing);
        EXPECT_EQ(Move(list, branch), Falha(Msg::DiscoCheio));
        // The search then meets a working disk, and its result speaks of the stored balances
        // alone.
        disk.Heal();
        EXPECT_THAT(Balances({.ulPonteiroFilial = branch}),
                    ElementsAre(Counted{rice, 1_cy, 0}, Counted{beans, 1_cy, 0}));
    }
    // The third sending is the first to count: rice has 2 reserved, where leftovers of the failed
    // rounds would have made it 4 or 6.
    ASSERT_EQ(Move(list, branch), S_OK);
    EXPECT_THAT(Balances({.ulPonteiroFilial = branch}),
                ElementsAre(Counted{rice, 1_cy, 2_cy}, Counted{beans, 1_cy, 3_cy}, Counted{corn, 0, 4_cy}));
}

// A branch known only from a Z reduction or a month of stock has a control record and no balance file yet.
TEST_P(Movements, ABranchWithoutABalanceFileAddsNothingToTheSearch) {
    // This control takes position 1, which the last search asks for; the movement below creates
    // the next one for its own branch.
    tables.Add(Catalogo::CtrlEstoque, {.ulPonteiroFilial = other});
    ASSERT_EQ(Move({{1_cy, rice, Baixa}}, branch), S_OK);
    EXPECT_THAT(Balances({}), ElementsAre(Counted{rice, 1_cy, 0}));
    EXPECT_THAT(Balances({.ulPonteiroFilial = other}), IsEmpty());
    EXPECT_THAT(Balances({.ulPonteiroCtrlEstoque = 1}), IsEmpty());
}

using StockControl = GoodsFixture;

TEST_F(StockControl, KeepsTheFirstZReductionOfTheLatestDay) {
    const uint32_t branch = tables.AddBranch("LJ1");
    // Gives the number that the control holds after the call, which is the new one only if the
    // reduction was taken.
    const auto record = [&](uint32_t day, uint32_t coo) {
        CCFDadosAtualizaCtrlEstoque reduction, first;
        reduction.GetDados() = {
            .ulPonteiroECF = 3, .ulPonteiroFilial = branch, .ulDataAtualizacao = day, .ulNumeroCOO = coo};
        EXPECT_EQ(data.AtualizaUltimaRDZ(reduction, &first), S_OK);
        return first.GetNumeroCOO();
    };
    // Each call meets what the earlier ones stored. 11 comes second on the same day and 12 is of
    // an earlier day, so 10 stays; 13 is of a later day and replaces it.
    EXPECT_EQ(record(20260310, 10), 10u);
    EXPECT_EQ(record(20260310, 11), 10u);
    EXPECT_EQ(record(20260309, 12), 10u);
    EXPECT_EQ(record(20260311, 13), 13u);
    EXPECT_EQ(tables.Count(Catalogo::CtrlEstoque), 1u);
    EXPECT_EQ(tables.Get(Catalogo::CtrlEstoque, 1).usPonteiroTalvoFilial, branch + StoredTables::kErpKeyOffset);
    // The control names a balance file, empty until the branch's first movement.
    const auto balances = [&](const std::string& name) {
        return platform::FileExists(company.Folder() + name) || platform::FileExists(company.ReplicaFolder() + name);
    };
    EXPECT_TRUE(balances("CFSLDES0001.DAT"));
    EXPECT_TRUE(balances("CFSLDES0001.ZQZ"));
    // The terminals' copies hold the latest reduction, which the check compares with the files.
    for (const std::string copy : {"CFCTRES.ZQZ", "CFSLDES0001.ZQZ"}) {
        EXPECT_EQ(CCFControleArqReplicacao::ConfereCopia(company.Folder() + copy),
                  CCFControleArqReplicacao::Conferencia::Igual)
            << copy;
    }

    CCFDadosAtualizaCtrlEstoque none;
    // A reduction left at zero names neither a branch nor a day.
    EXPECT_EQ(data.AtualizaUltimaRDZ({}, &none), E_INVALIDARG);
}

TEST_F(StockControl, TheMonthSentToTheTaxOfficeGoesBackOnlyOnRequest) {
    const uint32_t branch = tables.AddBranch("LJ1");
    // Each row starts from the month that the row before left. Year and month form one number, so
    // comparing numbers compares dates: 202602 is ignored after 202603, yet the call still answers
    // S_OK, and 202601 is taken only because it is forced.
    for (const auto& [month, force, expected] : {std::tuple{202603u, false, 202603u},
                                                 {202602, false, 202603},
                                                 {202604, false, 202604},
                                                 {202601, true, 202601}}) {
        ASSERT_EQ(data.AtualizaMesAnoEstoqueEnvioFisco(branch, month, force), S_OK);
        CCFDadosCtrlEstoque control;
        ASSERT_EQ(data.LeCtrlEstoque(branch, &control), S_OK);
        EXPECT_EQ(control.GetMesAnoEnvioEstoque(), expected);
    }
    EXPECT_EQ(tables.Get(Catalogo::CtrlEstoque, 1).usPonteiroTalvoFilial, branch + StoredTables::kErpKeyOffset);
}

// The refresh, with the test in the ERP's place.
class Refresh : public FilesFixture {
protected:
    // Only the day varies between calls. The callback logs the branch it is asked about, so the
    // length of the log is the number of requests, and it fills the answer even when it then
    // reports a failure.
    HRESULT Run(uint32_t day) {
        return stock.Atualiza(
            {.ulPonteiroECF = 3, .ulPonteiroFilial = branch, .ulDataAtualizacao = day, .ulNumeroCOO = 55},
            [&](const REG_CF_CTRL_ESTOQUE& control, SaldosIniciais* answer) {
                asked.push_back(control.usPonteiroTalvoFilial);
                *answer = erp;
                return erpResult;
            });
    }

    // Takes the ERP's product number, not a key position. The line stays in the answer for later
    // requests until a test clears it.
    void ErpHas(uint32_t product, CURRENCY inStock, CURRENCY available, uint16_t size = 0, uint16_t colour = 0) {
        CCFDFDadosSaldoEstoque balance;
        balance.GetDados() = {.QuantidadeEstoque = inStock,
                              .QuantidadeDisponivel = available,
                              .PonteiroProduto = product,
                              .PonteiroItemGrade1 = size,
                              .PonteiroItemGrade2 = colour,
                              .PonteiroFilial = erpBranch};
        erp.saldosTalvo.Adiciona(balance);
    }

    // A failed assertion ends this helper only, and the calling test goes on.
    void Move(uint32_t key, CURRENCY quantity, uint8_t kind = Baixa) {
        const _REG_CF_MOVIMENTACAO_ESTOQUEPS movement{quantity, key, kind};
        ASSERT_EQ(stock.Movimenta({&movement, 1}, branch), S_OK);
    }

    // Of each stored record: key position, initial, current, available, written off, reserved, reserved in the ERP.
    using Row = std::array<CURRENCY, 7>;
    // Reads the file of control 1, the one control that these tests have, so records zeroed or
    // without a key are seen too.
    std::vector<Row> Stored() {
        CCFArqBufferSaldoEstoque table(owner, false);
        EXPECT_EQ(table.Abrir(1, ModoArquivo::Leitura), S_OK);
        std::vector<Row> rows;
        EXPECT_EQ(table.saldos.Percorre([&](uint32_t, const REG_CF_SALDO_ESTOQUE& b) {
            EXPECT_TRUE(TemSeloValido(b));
            rows.push_back({b.ulPonteiroProdutoServicoChave, b.vQuantidadeInicial, b.vQuantidadeAtual,
                            b.vQuantidadeDisponivel, b.vQuantidadeBaixada, b.vQuantidadePreBaixada,
                            b.vQuantidadePreBaixadaTalvo});
        }),
                  S_OK);
        return rows;
    }

    // The order of these members matters: the tables must exist before branches and items are
    // added, and the ERP's branch key is worked out from the branch.
    StoredTables tables{folder};
    CEstoqueFiliais stock{owner, false};
    const uint32_t branch = tables.AddBranch("LJ1");
    const uint16_t erpBranch = branch + StoredTables::kErpKeyOffset;
    const uint32_t rice = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 71});
    const uint32_t beans = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 72});
    SaldosIniciais erp;
    HRESULT erpResult = S_OK;
    std::vector<uint32_t> asked;
};

TEST_F(Refresh, StartsTheDayFromTheErpsStockAndThePendingReservations) {
    const uint32_t shirt = AddShirts(tables).medium;
    // Counts from before the refresh, none of which may survive it: the ERP's figures already
    // stand for the new start.
    Move(rice, 2_cy);
    Move(beans, 5_cy, Baixa | PreBaixa);
    ErpHas(71, 10_cy, 7_cy);
    ErpHas(kErpShirt, 4_cy, 4_cy, kErpMedium, kErpBlue);
    ErpHas(999, 1_cy, 1_cy);
    // Reservations go by local key position, unlike the balances, which carry the ERP's number.
    erp.preBaixas[beans] = 1_cy;

    ASSERT_EQ(Run(20260310), S_OK);
    Move(shirt, 1_cy);
    // Rice has 10 in stock and 7 available, so 3 are reserved in the ERP. Beans are missing from
    // the balances and keep only the pending reservation of 1, not their old 5. The shirt sold
    // afterwards raises its written off quantity and leaves the current one at 4. Product 999 has
    // no local key and is stored under 0.
    const std::vector<Row> expected{{rice, 10_cy, 10_cy, 7_cy, 0, 0, 3_cy},
                                    {beans, 0, 0, 0, 0, 1_cy, 0},
                                    {shirt, 4_cy, 4_cy, 4_cy, 1_cy, 0, 0},
                                    {0, 1_cy, 1_cy, 1_cy, 0, 0, 0}};
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(tables.Get(Catalogo::CtrlEstoque, 1).ulNumeroCOOAtualizacao, 55u);

    // The day is already done, so the ERP is not asked again and the shirt's sale is kept.
    ASSERT_EQ(Run(20260310), S_OK);
    EXPECT_EQ(Stored(), expected);
    EXPECT_THAT(asked, ElementsAre(erpBranch));

    // An empty answer on a new day sets the quantities to zero but leaves each record in its
    // place.
    erp = {};
    ASSERT_EQ(Run(20260311), S_OK);
    EXPECT_THAT(Stored(), ElementsAre(Row{rice}, Row{beans}, Row{shirt}, Row{}));
}

TEST_F(Refresh, NeverAsksTheErpForEveryBranch) {
    // This control lacks the ERP's branch key. The refresh has to supply it before asking, or the
    // request would go out with 0.
    tables.Add(Catalogo::CtrlEstoque, {.ulPonteiroFilial = branch});
    ASSERT_EQ(Run(20260310), S_OK);
    EXPECT_THAT(asked, ElementsAre(erpBranch));
    EXPECT_EQ(stock.Atualiza({.ulDataAtualizacao = 20260310}, {}), E_INVALIDARG);
}

TEST_F(Refresh, IsRepeatedAfterAFailure) {
    Move(rice, 2_cy);
    ErpHas(71, 10_cy, 10_cy);
    // The answer is filled in all the same, so the unchanged record shows that a failed request's
    // figures are not used.
    erpResult = E_FAIL;
    EXPECT_EQ(Run(20260310), E_FAIL);
    EXPECT_THAT(Stored(), ElementsAre(Row{rice, 0, 0, 0, 2_cy}));

    erpResult = S_OK;
    {
        FailingWrites disk("CFSLDES");
        // Now the ERP answers but the balances do not reach the disk. The day may not count as
        // refreshed, or the next run would skip it.
        disk.FailSync(1);
        EXPECT_TRUE(Failed(Run(20260310)));
    }
    EXPECT_EQ(Run(20260310), S_OK);
    // One request for each of the three runs. The sale of 2 disappears only with the run that
    // succeeds.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_THAT(Stored(), ElementsAre(Row{rice, 10_cy, 10_cy, 10_cy}));
}

TEST_F(Refresh, ATerminalThatWaitedForTheLockKeepsTheSalesCountedMeanwhile) {
    ErpHas(71, 10_cy, 10_cy);
    CCFArqMarca lock;
    ASSERT_EQ(lock.Marcar(folder, CF_MARCA_CONEXAO_TALVO, "test"), S_OK);
    FakeClock clock;
    clock.OnSleep([&] {
        // Plays the other terminal while the outer run waits. The mark has to go first, since the
        // inner run needs it too; then that run finishes the day and a sale is counted.
        lock.Desmarcar();
        EXPECT_EQ(Run(20260310), S_OK);
        Move(rice, 2_cy);
    });
    EXPECT_EQ(Run(20260310), S_OK);
    // Once it has the lock, the outer run must look at the day again. Refreshing on what it knew
    // before the wait would reset the 2 sold.
    EXPECT_THAT(Stored(), ElementsAre(Row{rice, 10_cy, 10_cy, 10_cy, 2_cy}));
    EXPECT_EQ(tables.Count(Catalogo::CtrlEstoque), 1u);
}

using KeyMap = FilesFixture;

TEST_F(KeyMap, FindsWhatTheProductSearchWouldOrTheExactItem) {
    StoredTables tables(folder);
    const uint32_t deleted = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 71}, {.ucExcluido = 1});
    const uint32_t service = AddItem(tables, {.ulPonteiroTalvoProdutoServico = 71, .cTipoProdutoServico = 'S'});
    const auto [medium, unknown] = AddShirts(tables);
    CMapaChavesProduto map;
    // Loaded after all the items are in the tables, which it reads here.
    ASSERT_EQ(map.Carrega(owner, false), S_OK);

    // Each row gives a key, the position the search finds and the exact one. The search passes
    // over the deleted key and the unknown size, which the exact lookup finds. A shirt without
    // grade items is the reverse: the search settles for the medium one and no key matches
    // exactly.
    const std::tuple<ChaveProdutoTalvo, uint32_t, uint32_t> cases[] = {
        {{71, {}, 'P'}, 0, deleted},
        {{71, {}, 'S'}, service, service},
        {{kErpShirt, {kErpMedium, kErpBlue}, 'P'}, medium, medium},
        {{kErpShirt, {kErpUnknownSize, kErpBlue}, 'P'}, 0, unknown},
        {{kErpShirt, {}, 'P'}, medium, 0},
        {{0, {}, 'P'}, 0, 0},
    };
    for (const auto& [key, searched, exact] : cases) {
        EXPECT_EQ(map.GetPonteiroProdServFromChave(key), searched) << key.produto;
        EXPECT_EQ(map.GetPonteiroExato(key), exact) << key.produto;
    }
}

}  // namespace
