# file 5104 of QVXAgent
h audit channel client 772
access cache query status pool index batch report level thread index 98960
role module debug timeout session timeout config error index stream rollback token retry access 63095
request pool schema report user field session field handler channel access field batch 1475
window trace table query value client query audit 45208
warning warning update update 43464
module client token trace 94499
server socket window access role error pool 65572
access module queue buffer metric commit host user 35984
counter rollback session channel metric request service rollback 57126
cache gauge user host report service queue report socket socket schema 36126
update access buffer schema audit update 60342
stream buffer l