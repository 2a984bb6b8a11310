# file 10264 of QVXAgent
n 91697
level token counter thread value update patch port module service handler response 41597
role interval gauge counter metric value host module batch timeout warning 89439
port window gauge queue warning batch batch value value socket patch port 65270
config field cache audit buffer interval token record pool queue 2902
retry batch service cache window pool counter field metric value response 96547
module agent status channel client update retry metric level index update value report 26490
counter cache 