#include <ranges>

#include <gmock/gmock.h>

#include "tests/support/host/HostProcess.h"
#include "tests/support/probe/ProbeClient.h"

using testing::ElementsAre;

namespace {

// The frame of an operation must behave alike in this process and across the wire.
class Roads : public testing::TestWithParam<bool> {
protected:
    HostProcess host{"bin/probe_host"};
    ProbeClient client{GetParam()};
};

CCFArray<CCFDadosCupom> TwoCoupons() {
    CCFDadosCupomItem item;
    item.SetComplemento("sem açúcar");
    item.AdicionaLote({});
    CCFArray<CCFDadosCupom> coupons{{}, {}};
    coupons[0].SetVlrTotalAPagar(12.34_cy);
    coupons[1].AdicionaItem(item);
    return coupons;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(, Roads, testing::Bool(), [](const auto& info) { return info.param ? "Local" : "Remote"; });

TEST_P(Roads, CarryEveryKindOfParameter) {
    CCFDadosInicializa who;
    ASSERT_EQ(client.Call<&Probe::Who>(&who), S_OK);
    EXPECT_EQ(who.GetEmpresa(), "LOJA");
    EXPECT_EQ(who.GetNumeroSessao(), 9);

    CCFArray<CCFDadosCupom> echoed;
    EXPECT_EQ(client.Call<&Probe::Echo>(TwoCoupons(), &echoed, S_FALSE), S_OK);
    EXPECT_TRUE(echoed == TwoCoupons());

    std::vector<uint8_t> file(20 << 20, 'a');
    file.front() = 'z';
    std::vector<uint8_t> reversed;
    EXPECT_EQ(client.Call<&Probe::Reverse>(file, &reversed, who.GetDados()), S_OK);
    EXPECT_TRUE(std::ranges::equal(reversed, file | std::views::reverse));
    EXPECT_EQ(who.GetUsuario(), 8u);
}

TEST_P(Roads, FillAListAsItsModeSays) {
    const auto fill = [&](uint8_t mode, uint32_t rows, HRESULT result) {
        CCFArray<CCFDadosTipoMensagem> list{{}};
        list[0].SetMensagem("old");
        EXPECT_EQ(client.Call<&Probe::Repeat>("new", rows, Saida(&list, mode), result), result);
        std::vector<std::string> texts;
        for (const CCFDadosTipoMensagem& message : list)
            texts.push_back(message.GetMensagem());
        return texts;
    };
    EXPECT_THAT(fill(ModoSaida::Normal, 2, S_OK), ElementsAre("new", "new"));
    EXPECT_THAT(fill(ModoSaida::Normal, 2, E_FAIL), ElementsAre());
    EXPECT_EQ(client.error.GetHr(), E_FAIL);
    EXPECT_EQ(client.error.GetCodigoServidor(), 1151u);
    EXPECT_THAT(fill(ModoSaida::SemLimpar, 0, S_OK), ElementsAre());
    EXPECT_THAT(fill(ModoSaida::SemLimpar, 1, E_FAIL), ElementsAre("old"));
    EXPECT_THAT(fill(ModoSaida::SeHouver, 0, S_OK), ElementsAre("old"));
    EXPECT_THAT(fill(ModoSaida::SeHouver, 1, S_OK), ElementsAre("new"));
    EXPECT_THAT(fill(ModoSaida::Acrescenta | ModoSaida::NaFalha, 1, E_FAIL), ElementsAre("old", "new"));
}

TEST_P(Roads, JudgeAPositiveResultAsTheOperationSays) {
    CCFArray<CCFDadosTipoMensagem> list;
    CCFOperacao report = client.Operation();
    EXPECT_EQ(report.ComSucesso([](HRESULT hr) { return hr == S_OK; }).Chama<&Probe::Repeat>("", 0, &list, 99), 99);
    EXPECT_EQ(client.error.GetHr(), 99);
}

TEST_P(Roads, TryAFailedStartAgainInsteadOfUsingTheService) {
    ProbeClient refused(GetParam(), "REFUSED");
    CCFDadosInicializa who;
    EXPECT_EQ(refused.Operation().SemInicializa().Chama<&Probe::Who>(&who), S_OK);
    EXPECT_EQ(refused.Call<&Probe::Who>(&who), E_ACCESSDENIED);
    EXPECT_EQ(refused.Call<&Probe::Who>(&who), E_ACCESSDENIED);
    EXPECT_EQ(refused.error.GetCodigoServidor(), 1151u);

    EXPECT_EQ(client.Operation().SemInicializa().Chama<&Probe::Who>(&who), S_OK);
    EXPECT_EQ(who.GetEmpresa(), "");
    EXPECT_EQ(client.Call<&Probe::Who>(&who), S_OK);
    EXPECT_EQ(who.GetEmpresa(), "LOJA");
}
