# file 20322 of QVXServer
e status counter interval socket 39020
trace session warning service record queue interval commit record response server debug counter status 50354
query interval stream rollback 80540
error access audit port audit batch trace error status 68955
port service socket thread batch audit channel timeout gauge module handler user audit cache 38958
value warning retry role report port pool audit update socket table level rollback handler 71625
config stream update buffer 2529
trace timeout handler retry value trace queue access module status config patch commit cache 69701
update user agent access module window agent buffer role error value token 95573
audit retry request cache response interval report 63491
value error timeout timeout patch report audit session thread error stream query 66167
retry report rollback gauge win