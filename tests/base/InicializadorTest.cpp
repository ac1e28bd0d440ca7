/*
 * Checks when a component built on CZQInicializador runs its start and end hooks. Component logs
 * the hook calls and returns results that a test chooses, and the tests compare that log with the
 * state the base reports. The steps of a test depend on their order, since one component lives
 * through them.
 */
#include <gtest/gtest.h>

#include "base/ZQInicializador.h"

namespace {

class Component : public CZQInicializador {
public:
    // The hooks that ran since the last look: "+" and the company for a start, "-" for an end.
    std::string TakeCalls() { return std::exchange(m_calls, {}); }

    HRESULT startResult = S_OK;
    HRESULT endResult = S_OK;

private:
    HRESULT OnInicializa() override {
        // The base has already stored the new company when this hook runs, so the log names the
        // one being started.
        m_calls += "+" + GetEmpresa();
        return startResult;
    }
    HRESULT OnFinaliza() override {
        m_calls += "-";
        return endResult;
    }

    std::string m_calls;
};

}  // namespace

TEST(Inicializador, RestartsOnlyForSomeoneElseOrWhenForced) {
    Component component;
    const auto start = [&](std::string_view company, uint32_t user, int32_t session) {
        EXPECT_EQ(component.Inicializa(company, user, session), S_OK);
        return component.TakeCalls();
    };
    EXPECT_EQ(start("", 1, 1), "");
    EXPECT_FALSE(component.EstaInicializado());
    EXPECT_EQ(start("A", 1, 1), "+A");
    EXPECT_EQ(start("A", 1, 1), "");
    // Company codes differ by case alone: "a" after "A" ends the old start before making the new
    // one.
    EXPECT_EQ(start("a", 1, 1), "-+a");
    EXPECT_EQ(start("a", 2, 1), "-+a");
    EXPECT_EQ(start("a", 2, 2), "-+a");
    // A restart does not use the flag up, so both identical calls below run the hooks.
    component.SetForcarInicializacao(true);
    EXPECT_EQ(start("a", 2, 2), "-+a");
    EXPECT_EQ(start("a", 2, 2), "-+a");

    EXPECT_EQ(component.InicializaSemEmpresa(), S_OK);
    EXPECT_EQ(component.TakeCalls(), "-");
    EXPECT_TRUE(component.EstaInicializado());
    EXPECT_EQ(component.GetEmpresa(), "");
    EXPECT_EQ(start("", 1, 1), "-");
    EXPECT_FALSE(component.EstaInicializado());
    EXPECT_EQ(component.Finaliza(), S_OK);
    EXPECT_EQ(component.TakeCalls(), "");
}

TEST(Inicializador, AnyNonZeroResultOfAHookStopsTheChange) {
    Component component;
    // S_FALSE would pass SUCCEEDED, but only zero lets the start count. The company stays stored
    // all the same.
    component.startResult = S_FALSE;
    EXPECT_EQ(component.Inicializa("A", 1, 1), S_FALSE);
    EXPECT_FALSE(component.EstaInicializado());
    EXPECT_EQ(component.GetEmpresa(), "A");

    component.startResult = S_OK;
    component.endResult = E_FAIL;
    EXPECT_EQ(component.Inicializa("A", 1, 1), S_OK);
    EXPECT_EQ(component.Inicializa("B", 1, 1), E_FAIL);
    EXPECT_EQ(component.InicializaSemEmpresa(), E_FAIL);
    EXPECT_EQ(component.Finaliza(), E_FAIL);
    EXPECT_TRUE(component.EstaInicializado());
    EXPECT_EQ(component.GetEmpresa(), "A");
}
