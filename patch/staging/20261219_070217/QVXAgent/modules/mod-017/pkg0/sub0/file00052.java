# file 52 of QVXAgent
us patch audit field 49219
port error buffer batch pool module counter module trace rollback handler 14109
index buffer record level host status 5421
host audit channel commit stream 83834
report interval pool buffer queue 34008
patch agent channel role schema queue access host update timeout 34004
response debug timeout level user host window level queue interval record value trace response 82136
metric status commit token patch query 25032
audit config host metric table timeout 729