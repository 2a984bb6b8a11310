# file 9885 of QVXServer
rror audit window audit gauge 71918
handler stream audit user buffer metric audit 39298
user error client gauge 76771
retry server rollback window config socket response access buffer timeout 90088
commit stream window rollback request warning agent access report 7269
agent report schema counter server buffer value update queue module 54396
module module user socket host queue report token 40263
response channel index commit timeout queue table access pool 25853
update channel window token metric handler retry timeout 1641