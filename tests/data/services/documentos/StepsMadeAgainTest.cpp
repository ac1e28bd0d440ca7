// A call of several steps whose process ended after some of them stood, made again with its identity, stores what is
// left and each step once, and answers for the whole list, as one run that was never cut would.

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text/Formata.h"
#include "data/files/CFArqChamadas.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/data/services/documentos/DocumentsFixture.h"

namespace {

// Ends the process at the n-th write to a file of call identities: the n-th step of a call of steps dies before it
// stands, once the steps before it have.
class DeathAtIdentity : public EnvironmentLayer {
public:
    explicit DeathAtIdentity(int n) : n_(n) {}
    int Write(int descriptor, std::string_view path, uint64_t offset, std::span<const uint8_t> bytes) override {
        if (path.substr(path.find_last_of('/') + 1).starts_with("XXCHAMADAS") && --n_ == 0)
            syscall(SYS_exit_group, 0);
        return EnvironmentLayer::Write(descriptor, path, offset, bytes);
    }

private:
    int n_;
};

class StepsMadeAgain : public Documents {
protected:
    struct List {
        const char* name;
        // Makes the call on `road` and tells how many of its elements the answer names as stored.
        std::function<HRESULT(CCFAcesso& road, size_t& told)> call;
        // What the server holds of it.
        std::function<std::string()> held;
        size_t elements;
        std::string afterFirstStep;
        std::string whole;
    };

    HRESULT Make(const List& list, bool again, size_t& told) {
        const auto road = company.Connect(false);
        // A call of its own for each list.
        road->IdentificaProximaOperacao(
            {.chave = {'p', 'a', 's', 's', 'o', 's'}, .sequencia = std::hash<std::string_view>()(list.name)}, again);
        return list.call(*road, told);
    }

    // Whether a process making the call ended at its second step, as a kill there would end it.
    bool KilledAtItsSecondStep(const List& list) {
        const pid_t child = fork();
        if (child == 0) {
            {
                DeathAtIdentity death(2);
                size_t told = 0;
                std::ignore = Make(list, false, told);
            }
            _exit(1);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    CCFDadosCupom Sale(uint32_t coo) const { return CashCoupon(till, coo); }

    static CCFDadosTrocaOperador Change(uint32_t printer, uint32_t coo) {
        CCFDadosTrocaOperador change;
        change.GetDados() = {.ulNumeroCOO = coo, .ulPonteiroECF = printer, .ulDataTroca = 20270105, .ulHoraTroca = 80000 + coo};
        return change;
    }

    std::vector<List> Lists() {
        const uint32_t printer = till.printer;
        return {
            // Each coupon is a step of its own, with the stock that it moves.
            {"three coupons",
             [this](CCFAcesso& road, size_t& told) {
                 CCFArray<CCFDadosCupom> coupons{Sale(11), Sale(12), Sale(13)};
                 const HRESULT hr = road.GravaListaCupomFiscal(&coupons);
                 told = std::ranges::count_if(coupons, [](const auto& c) { return c.GetIntegradoBaseCentral() == 1; });
                 return hr;
             },
             [this] {
                 return Formata("%d coupons, rice %s written off", Coupons(server).size(),
                                std::to_string(Stock(server, rice).first));
             },
             3, "1 coupons, rice 20000 written off", "3 coupons, rice 60000 written off"},
            // Each change is a step of its own too, under the lock of its table.
            {"three operator changes",
             [printer](CCFAcesso& road, size_t& told) {
                 CCFArray<CCFDadosTrocaOperador> changes;
                 for (uint32_t coo = 1; coo <= 3; ++coo)
                     changes.Adiciona(Change(printer, coo));
                 const HRESULT hr = road.GravaListaTrocaOperador(&changes);
                 told = std::ranges::count_if(changes, [](const auto& c) { return c.GetIntegradoBaseCentral() == 1; });
                 return hr;
             },
             [this] {
                 CCFArray<CCFDadosTrocaOperador> found;
                 EXPECT_EQ(server.BuscaTrocaOperador({}, &found), S_OK);
                 return Formata("%d changes", found.size());
             },
             3, "1 changes", "3 changes"},
            // The scope makes each run of movements between two renewals of the lock one step: 50, then 1.
            {"51 days' cash",
             [printer](CCFAcesso& road, size_t& told) {
                 CCFArray<CCFDadosCupomMovimentoCaixa> days;
                 for (uint32_t day = 0; day < 51; ++day) {
                     CCFDadosCupomMovimentoCaixa cash;
                     cash.GetDados() = {.vVlrAcumulado = 10'000 * (day + 1),
                                        .ulPonteiroECF = printer,
                                        .ulData = day < 31 ? 20270101 + day : 20270201 + day - 31,
                                        .cTipo = 1};
                     days.Adiciona(cash);
                 }
                 const HRESULT hr = road.GravaListaMovimentoCaixa(&days);
                 told = std::ranges::count_if(days, [](const auto& d) { return d.GetIntegradoBaseCentral() == 1; });
                 return hr;
             },
             [this] {
                 CCFArray<CCFDadosCupomMovimentoCaixa> found;
                 EXPECT_EQ(server.BuscaListaMovimentoCaixa({.ulDataInicio = 20270101, .ulDataFinal = 20270228}, &found),
                           S_OK);
                 CURRENCY total = 0;
                 for (const CCFDadosCupomMovimentoCaixa& day : found)
                     total += day.GetDados().vVlrAcumulado;
                 return Formata("%d days, %s", found.size(), std::to_string(total));
             },
             51, "50 days, 12750000", "51 days, 13260000"},
        };
    }
};

TEST_F(StepsMadeAgain, AfterAKillBetweenTwoStepsTheCallMadeAgainStoresWhatIsLeftEachOnceAndAnswersForItAll) {
    for (const List& list : Lists()) {
        SCOPED_TRACE(list.name);
        ASSERT_TRUE(KilledAtItsSecondStep(list));
        EXPECT_EQ(list.held(), list.afterFirstStep) << "the first step stands, and no later one";

        size_t told = 0;
        EXPECT_EQ(Make(list, true, told), S_OK);
        EXPECT_EQ(told, list.elements) << "the answer names every element stored";
        EXPECT_EQ(list.held(), list.whole);

        // Its answer is kept now, or made again when too long to keep: the same call made once more is answered as a
        // whole run, and changes nothing.
        told = 0;
        EXPECT_EQ(Make(list, true, told), S_OK);
        EXPECT_EQ(told, list.elements);
        EXPECT_EQ(list.held(), list.whole);
    }
}

}  // namespace
