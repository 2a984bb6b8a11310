# file 3104 of ZPHServer
rd socket request timeout gauge record update 22503
pool cache role batch retry thread table rollback query client 6397
interval patch retry warning host report error service patch agent error module role access 26141
server role commit table error counter cache 93448
timeout channel counter client socket queue retry module status rollback cache metric record thread 8600
window buffer server service timeout handler thread record channel role counter schema 53874
thread commit timeout server index trace update queue gauge gauge handler socket value metric 93932
window stream table session thread role value counter pool table batch 70332
patch session table record service 64716
counter query cache interval schema status request retry access 39834
record counter report report 85300
error response index gauge index patch audit rollback error value 22182
module channel timeout response token module table stream 12797
pool server value module schema 39653
cache field queue stream access table client channel request 72056
schema request pool field 35909
query session interval buffer access request channel 62516
channel counter trace timeout server audit 86991
rollback interval table metric 10541
server response role token batch response value 56221
audit token rollback socket level 79078
rollback report channel host toke