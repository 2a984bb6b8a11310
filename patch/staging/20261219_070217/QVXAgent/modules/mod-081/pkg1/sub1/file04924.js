# file 4924 of QVXAgent
64
config trace module access client buffer token pool 96887
commit status service index thread service timeout thread error index user module audit host 38175
interval stream index cache commit 55043
socket window response error error trace patch counter 2237
gauge token metric handler thread access socket audit retry level update error patch window 23854
audit field window warning trace response commit schema trace 83079
gauge service socket field update record thread 48553
window client session audit role server 6423
stream gauge timeout stream report token status agent counter 24828
thread level table response queue module user 68552
agent service queue module debug queue client audit queue thread request timeout cache 97137
warning error field commit thread record pool cache 50