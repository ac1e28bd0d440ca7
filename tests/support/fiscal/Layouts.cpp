#include "tests/support/fiscal/Layouts.h"

#include <map>
#include <set>
#include <tuple>

namespace fiscal {
namespace {

const char* const k0000Sped =
    "COD_VER COD_FIN DT_INI DT_FIN NOME CNPJ CPF UF IE COD_MUN IM SUFRAMA IND_PERFIL IND_ATIV";
const char* const k0150 = "COD_PART NOME COD_PAIS CNPJ CPF IE COD_MUN SUFRAMA END NUM COMPL BAIRRO";
const char* const kAnalitico = "CST_ICMS CFOP ALIQ_ICMS VL_OPR VL_BC_ICMS VL_ICMS";

std::string Show(int64_t cents) {
    const std::string sign = cents < 0 ? "-" : "";
    cents = cents < 0 ? -cents : cents;
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return sign + std::to_string(cents / 100) + "," + fraction;
}

class Faults {
public:
    void Add(const Record& record, const std::string& text) {
        list.push_back("line " + std::to_string(record.line) + " " + TaxFile::Text(record) + ": " + text);
    }

    // Both in cents.
    void Compare(const Record& record, const std::string& what, int64_t written, int64_t expected) {
        if (written != expected)
            Add(record, what + " is " + Show(written) + ", the sum " + Show(expected));
    }

    void Missing(const TaxFile& file, std::string_view citing, std::string_view field, std::string_view cited,
                 std::string_view citedField) {
        for (const std::string& value : file.Missing(citing, field, cited, citedField))
            list.push_back(std::string(citing) + " " + std::string(field) + " " + value + " has no " +
                           std::string(cited));
    }

    // Records of the type that repeat the fields under one parent.
    void Duplicates(const TaxFile& file, std::string_view type, std::vector<std::string_view> fields) {
        std::set<std::pair<int, std::string>> seen;
        for (const Record* record : file.All(type)) {
            std::string key;
            for (const std::string_view field : fields)
                key += (*record)[field] + "|";
            if (!seen.emplace(record->parent, key).second)
                Add(*record, "repeats " + key);
        }
    }

    std::vector<std::string> list;
};

using Grupo = std::tuple<std::string, std::string, std::string>;  // CST, CFOP and rate, as written

Grupo GrupoDe(const Record& record) {
    return {record["CST_ICMS"], record["CFOP"], record["ALIQ_ICMS"]};
}

bool EhServico(std::string_view totalizador) {
    // "01S0500", "FS1", "IS1", "NS1", "Can-S", "DS", "AS"
    return totalizador.find('S') != std::string_view::npos;
}

// The totalisers of sales: taxed "01T1700", and "F1", "I1", "N1"; with services, also "01S0500", "FS1", "IS1" and
// "NS1". Not discounts, surcharges or cancellations.
bool EhVenda(std::string_view totalizador, bool comServicos) {
    if (totalizador.size() < 2 || (EhServico(totalizador) && !comServicos))
        return false;
    if (totalizador.size() == 7 && (totalizador[2] == 'T' || totalizador[2] == 'S'))
        return true;
    const std::string_view tipo = totalizador.substr(0, totalizador.size() - 1);
    return tipo == "F" || tipo == "I" || tipo == "N" || tipo == "FS" || tipo == "IS" || tipo == "NS";
}

void CheckCitados(const TaxFile& file, Faults& faults) {
    for (const char* itens : {"C170", "C321", "C370", "C425", "C470", "C495", "H010"}) {
        faults.Missing(file, itens, "COD_ITEM", "0200", "COD_ITEM");
        faults.Missing(file, itens, "UNID", "0190", "UNID");
    }
    faults.Missing(file, "0200", "UNID_INV", "0190", "UNID");
    faults.Duplicates(file, "0150", {"COD_PART"});
    faults.Duplicates(file, "0190", {"UNID"});
    faults.Duplicates(file, "0200", {"COD_ITEM"});
    faults.Duplicates(file, "H010", {"COD_ITEM", "IND_PROP", "COD_PART"});
    faults.Duplicates(file, "C425", {"COD_ITEM"});
    faults.Duplicates(file, "C495", {"COD_ITEM"});
    faults.Duplicates(file, "1600", {"COD_PART"});
    for (const char* analitico : {"C190", "C320", "C390", "C490"})
        faults.Duplicates(file, analitico, {"CST_ICMS", "CFOP", "ALIQ_ICMS"});
    for (const char* participantes : {"C100", "1600", "H010"})
        faults.Missing(file, participantes, "COD_PART", "0150", "COD_PART");
}

void CheckNotasFiscais(const TaxFile& file, Faults& faults) {
    for (const Record* nota : file.All("C100")) {
        const auto analiticos = file.Under(*nota, "C190");
        if (analiticos.empty())
            continue;
        faults.Compare(*nota, "VL_BC_ICMS", Cents((*nota)["VL_BC_ICMS"]), file.SumUnder(*nota, "C190", "VL_BC_ICMS"));
        faults.Compare(*nota, "VL_ICMS", Cents((*nota)["VL_ICMS"]), file.SumUnder(*nota, "C190", "VL_ICMS"));
    }
}

// Each analytic line of a document or day adds up the item lines of its taxation below it.
void CheckAnaliticos(const TaxFile& file, const Record& documento, std::string_view analitico, std::string_view item,
                     Faults& faults) {
    std::map<Grupo, int64_t> porGrupo;
    for (const Record* linha : file.Under(documento, item))
        porGrupo[GrupoDe(*linha)] += Cents((*linha)["VL_ITEM"]);
    for (const Record* linha : file.Under(documento, analitico)) {
        const auto soma = porGrupo.extract(GrupoDe(*linha));
        faults.Compare(*linha, "VL_OPR", Cents((*linha)["VL_OPR"]), soma.empty() ? 0 : soma.mapped());
    }
    for (const auto& [grupo, soma] : porGrupo)
        faults.Add(documento, std::string(item) + " lines of " + std::get<0>(grupo) + " " + std::get<1>(grupo) + " " +
                                  std::get<2>(grupo) + " have no " + std::string(analitico));
}

void CheckNotasConsumidor(const TaxFile& file, Faults& faults) {
    for (const Record* nota : file.All("C350")) {
        faults.Compare(*nota, "VL_MERC", Cents((*nota)["VL_MERC"]), file.SumUnder(*nota, "C370", "VL_ITEM"));
        faults.Compare(*nota, "VL_DOC", Cents((*nota)["VL_DOC"]), file.SumUnder(*nota, "C390", "VL_OPR"));
    }
    for (const Record* dia : file.All("C300")) {
        faults.Compare(*dia, "VL_DOC", Cents((*dia)["VL_DOC"]), file.SumUnder(*dia, "C320", "VL_OPR"));
        for (const Record* analitico : file.Under(*dia, "C320"))
            faults.Compare(*analitico, "VL_OPR", Cents((*analitico)["VL_OPR"]),
                           file.SumUnder(*analitico, "C321", "VL_ITEM"));
    }
}

void CheckCupons(const TaxFile& file, char perfil, Faults& faults) {
    for (const Record* dia : file.All("C405")) {
        int64_t totalizadores = 0;
        for (const Record* totalizador : file.Under(*dia, "C420")) {
            const std::string& codigo = (*totalizador)["COD_TOT_PAR"];
            if (EhVenda(codigo, perfil == 'A'))
                totalizadores += Cents((*totalizador)["VLR_ACUM_TOT"]);
            const auto itens = file.Under(*totalizador, "C425");
            if (perfil == 'B' && !EhServico(codigo) && (EhVenda(codigo, false) || !itens.empty()))
                faults.Compare(*totalizador, "VLR_ACUM_TOT", Cents((*totalizador)["VLR_ACUM_TOT"]),
                               file.SumUnder(*totalizador, "C425", "VL_ITEM"));
        }
        faults.Compare(*dia, "the sales totalisers", totalizadores, file.SumUnder(*dia, "C490", "VL_OPR"));
        if (perfil == 'A')
            CheckAnaliticos(file, *dia, "C490", "C470", faults);
    }
    for (const Record* cupom : file.All("C460")) {
        const auto itens = file.Under(*cupom, "C470");
        if ((*cupom)["COD_SIT"] == "02" && !itens.empty())
            faults.Add(*cupom, "a cancelled coupon with items");
        if ((*cupom)["COD_SIT"] == "00")
            faults.Compare(*cupom, "VL_DOC", Cents((*cupom)["VL_DOC"]), file.SumUnder(*cupom, "C470", "VL_ITEM"));
    }
}

void CheckApuracao(const TaxFile& file, Faults& faults) {
    int64_t debitos = 0;
    for (const Record* linha : file.All("C190")) {
        if (const char saida = (*linha)["CFOP"].front(); saida >= '5')
            debitos += Cents((*linha)["VL_ICMS"]);
    }
    for (const char* analitico : {"C320", "C390", "C490"}) {
        for (const Record* linha : file.All(analitico))
            debitos += Cents((*linha)["VL_ICMS"]);
    }
    const auto apuracoes = file.All("E110");
    if (apuracoes.size() != 1) {
        faults.list.push_back(std::to_string(apuracoes.size()) + " E110 lines");
        return;
    }
    const Record& e110 = *apuracoes[0];
    for (const char* campo : {"VL_TOT_DEBITOS", "VL_SLD_APURADO", "VL_ICMS_RECOLHER"})
        faults.Compare(e110, campo, Cents(e110[campo]), debitos);
    int64_t obrigacoes = 0;
    for (const Record* linha : file.All("E116"))
        obrigacoes += Cents((*linha)["VL_OR"]);
    faults.Compare(e110, "the obligations of E116", obrigacoes, Cents(e110["VL_ICMS_RECOLHER"]));
}

}  // namespace

const Layout& SpedFiscal() {
    static const Layout kLayout{
        .blocks = "0CDEGHK19",
        .signedEad = true,
        .records = {
            {"0000", k0000Sped},
            {"0005", "FANTASIA CEP END NUM COMPL BAIRRO FONE FAX EMAIL"},
            {"0015", "UF_ST IE_ST"},
            {"0100", "NOME CPF CRC CNPJ CEP END NUM COMPL BAIRRO FONE FAX EMAIL COD_MUN"},
            {"0150", k0150},
            {"0190", "UNID DESCR"},
            {"0200",
             "COD_ITEM DESCR_ITEM COD_BARRA COD_ANT_ITEM UNID_INV TIPO_ITEM COD_NCM EX_IPI COD_GEN COD_LST "
             "ALIQ_ICMS"},
            {"0400", "COD_NAT DESCR_NAT"},
            {"0460", "COD_OBS TXT"},
            {"C100",
             "IND_OPER IND_EMIT COD_PART COD_MOD COD_SIT SER NUM_DOC CHV_NFE DT_DOC DT_E_S VL_DOC IND_PGTO "
             "VL_DESC VL_ABAT_NT VL_MERC IND_FRT VL_FRT VL_SEG VL_OUT_DA VL_BC_ICMS VL_ICMS VL_BC_ICMS_ST "
             "VL_ICMS_ST VL_IPI VL_PIS VL_COFINS VL_PIS_ST VL_COFINS_ST"},
            {"C170",
             "NUM_ITEM COD_ITEM DESCR_COMPL QTD UNID VL_ITEM VL_DESC IND_MOV CST_ICMS CFOP COD_NAT VL_BC_ICMS "
             "ALIQ_ICMS VL_ICMS VL_BC_ICMS_ST ALIQ_ST VL_ICMS_ST IND_APUR CST_IPI COD_ENQ VL_BC_IPI ALIQ_IPI VL_IPI "
             "CST_PIS VL_BC_PIS ALIQ_PIS QUANT_BC_PIS ALIQ_PIS_QUANT VL_PIS CST_COFINS VL_BC_COFINS ALIQ_COFINS "
             "QUANT_BC_COFINS ALIQ_COFINS_QUANT VL_COFINS COD_CTA",
             "C100"},
            {"C190", std::string(kAnalitico) + " VL_BC_ICMS_ST VL_ICMS_ST VL_RED_BC VL_IPI COD_OBS", "C100"},
            {"C195", "COD_OBS TXT_COMPL", "C100"},
            {"C300", "COD_MOD SER SUB NUM_DOC_INI NUM_DOC_FIN DT_DOC VL_DOC VL_PIS VL_COFINS COD_CTA"},
            {"C310", "NUM_DOC_CANC", "C300"},
            {"C320", std::string(kAnalitico) + " VL_RED_BC COD_OBS", "C300"},
            {"C321", "COD_ITEM QTD UNID VL_ITEM VL_DESC VL_BC_ICMS VL_ICMS VL_PIS VL_COFINS", "C320"},
            {"C350", "SER SUB_SER NUM_DOC DT_DOC CNPJ_CPF VL_MERC VL_DOC VL_DESC VL_PIS VL_COFINS COD_CTA"},
            {"C370", "NUM_ITEM COD_ITEM QTD UNID VL_ITEM VL_DESC", "C350"},
            {"C390", std::string(kAnalitico) + " VL_RED_BC COD_OBS", "C350"},
            {"C400", "COD_MOD ECF_MOD ECF_FAB ECF_CX"},
            {"C405", "DT_DOC CRO CRZ NUM_COO_FIN GT_FIN VL_BRT", "C400"},
            {"C410", "VL_PIS VL_COFINS", "C405"},
            {"C420", "COD_TOT_PAR VLR_ACUM_TOT NR_TOT DESCR_NR_TOT", "C405"},
            {"C425", "COD_ITEM QTD UNID VL_ITEM VL_PIS VL_COFINS", "C420"},
            {"C460", "COD_MOD COD_SIT NUM_DOC DT_DOC VL_DOC VL_PIS VL_COFINS CPF_CNPJ NOM_ADQ", "C405"},
            {"C470", "COD_ITEM QTD QTD_CANC UNID VL_ITEM CST_ICMS CFOP ALIQ_ICMS VL_PIS VL_COFINS", "C460"},
            {"C490", std::string(kAnalitico) + " COD_OBS", "C405"},
            {"C495",
             "ALIQ_ICMS COD_ITEM QTD QTD_CANC UNID VL_ITEM VL_DESC VL_CANC VL_ACMO VL_BC_ICMS VL_ICMS VL_ISEN "
             "VL_NT VL_ICMS_ST"},
            {"E100", "DT_INI DT_FIN"},
            {"E110",
             "VL_TOT_DEBITOS VL_AJ_DEBITOS VL_TOT_AJ_DEBITOS VL_ESTORNOS_CRED VL_TOT_CREDITOS VL_AJ_CREDITOS "
             "VL_TOT_AJ_CREDITOS VL_ESTORNOS_DEB VL_SLD_CREDOR_ANT VL_SLD_APURADO VL_TOT_DED VL_ICMS_RECOLHER "
             "VL_SLD_CREDOR_TRANSPORTAR DEB_ESP",
             "E100"},
            {"E116", "COD_OR VL_OR DT_VCTO COD_REC NUM_PROC IND_PROC PROC TXT_COMPL MES_REF", "E110"},
            {"H005", "DT_INV VL_INV MOT_INV"},
            {"H010", "COD_ITEM UNID QTD VL_UNIT VL_ITEM IND_PROP COD_PART TXT_COMPL COD_CTA VL_ITEM_IR", "H005"},
            {"1010", "IND_EXP IND_CCRF IND_COMB IND_USINA IND_VA IND_EE IND_CART IND_FORM IND_AER"},
            {"1600", "COD_PART TOT_CREDITO TOT_DEBITO"},
        }};
    return kLayout;
}

std::vector<std::string> CheckSpedFiscal(const TaxFile& file) {
    Faults faults;
    const auto abertura = file.All("0000");
    if (abertura.size() != 1)
        return {"no single 0000"};
    const char perfil = (*abertura[0])["IND_PERFIL"].front();
    CheckCitados(file, faults);
    CheckNotasFiscais(file, faults);
    CheckNotasConsumidor(file, faults);
    CheckCupons(file, perfil, faults);
    CheckApuracao(file, faults);
    return faults.list;
}

const Layout& Registro1600() {
    static const Layout kLayout{.records = {{"0000", k0000Sped},
                                            {"0150", k0150},
                                            {"1600",
                                             "COD_PART TOT_CREDITO "
                                             "TOT_DEBITO"}}};
    return kLayout;
}

std::vector<std::string> CheckRegistro1600(const TaxFile& file) {
    Faults faults;
    faults.Missing(file, "1600", "COD_PART", "0150", "COD_PART");
    std::map<std::string, int> vezes;
    for (const Record* participante : file.All("0150")) {
        if (++vezes[(*participante)["COD_PART"]] == 2)
            faults.Add(*participante, "a second 0150 of the participant");
    }
    for (const Record* cartoes : file.All("1600")) {
        if (++vezes[(*cartoes)["COD_PART"] + "|1600"] == 2)
            faults.Add(*cartoes, "a second 1600 of the participant");
        Cents((*cartoes)["TOT_CREDITO"]);  // throws when not an amount
        Cents((*cartoes)["TOT_DEBITO"]);
    }
    if (file.All("0000").size() != 1 || (!file.Records().empty() && file.Records().front().name != "0000"))
        faults.list.push_back("the file does not open with its single 0000");
    return faults.list;
}

const Layout& Registro1600KR() {
    static const Layout kLayout{.separator = ',', .quoted = true, .records = {{"", "LOJA MES CNPJ CREDITO DEBITO"}}};
    return kLayout;
}

const Layout& SefII() {
    static const Layout kLayout{
        .records = {
            {"0000",
             "LEIAUTE DT_INI DT_FIN NOME CNPJ UF IE COD_MUN IM VAZIO SUFRAMA COD_VER COD_FIN COD_CTD PAIS "
             "FANTASIA NUM CPF VAZIO_FIM"},
            {"C550",
             "CPF CNPJ COD_MOD COD_SIT SER SUB NUM_DOC DT_DOC COP VL_DOC VL_DESC VL_ACMO VL_MERC VL_BC_ICMS "
             "VL_ICMS COD_OBS"},
            {"C560",
             "NUM_ITEM COD_ITEM UNID VL_UNIT QTD VL_DESC_I VL_ACMO_I VL_ITEM CST CFOP VL_BC_ICMS_I ALIQ_ICMS VL_ICMS_I",
             "C550"},
            {"C600",
             "CPF CNPJ COD_MOD COD_SIT ECF_CX ECF_FAB CRO CRZ NUM_DOC DT_DOC COP VL_DOC VL_CANC_ICMS "
             "VL_DESC_ICMS VL_ACMO_ICMS VL_OP_ISS VL_BC_ICMS VL_ICMS VL_ISN VL_NT VL_ST"},
            {"C605", "VL_CANC_ISS VL_DESC_ISS VL_ACMO_ISS VL_BC_ISS VL_ISS VL_ISN_ISS VL_NT_ISS", "C600"},
            {"C610",
             "NUM_ITEM COD_ITEM UNID VL_UNIT QTD VL_DESC_I VL_ACMO_I VL_ITEM CST CFOP VL_BC_ICMS_I ALIQ_ICMS VL_ICMS_I "
             "VL_ISN_I VL_NT_I VL_ST_I",
             "C600"},
            {"C615", "VL_BC_ISS_I ALIQ_ISS VL_ISS_I VL_ISN_ISS_I VL_NT_ISS_I", "C610"},
        }};
    return kLayout;
}

std::vector<std::string> CheckSefII(const TaxFile& file) {
    Faults faults;
    for (const Record* nota : file.All("C550"))
        faults.Compare(*nota, "VL_BC_ICMS", Cents((*nota)["VL_BC_ICMS"]), file.SumUnder(*nota, "C560", "VL_BC_ICMS_I"));
    for (const Record* cupom : file.All("C600")) {
        const struct {
            const char* documento;
            const char* item;
        } kSomas[] = {
            {"VL_BC_ICMS", "VL_BC_ICMS_I"}, {"VL_ISN", "VL_ISN_I"}, {"VL_NT", "VL_NT_I"}, {"VL_ST", "VL_ST_I"}};
        for (const auto& soma : kSomas)
            faults.Compare(*cupom, soma.documento, Cents((*cupom)[soma.documento]),
                           file.SumUnder(*cupom, "C610", soma.item));
        const auto servicos = file.Under(*cupom, "C605");
        const auto itensServico = file.Under(*cupom, "C615");
        if (servicos.empty() != itensServico.empty() ||
            (!servicos.empty() && itensServico.size() != file.Under(*cupom, "C610").size()))
            faults.Add(*cupom, "C605 and a C615 under every C610 go together");
        if (!servicos.empty())
            faults.Compare(*servicos[0], "VL_BC_ISS", Cents((*servicos[0])["VL_BC_ISS"]),
                           file.SumUnder(*cupom, "C615", "VL_BC_ISS_I"));
    }
    return faults.list;
}

}  // namespace fiscal
